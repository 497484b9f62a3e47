/*
 * Stands in for phone services with objects that do nothing or decline. Calls whose callers wait
 * for an outcome are answered through post_ instead of from inside the call, so callers can follow
 * their usual path for a failure. Unavailable bundles one of each.
 */
#pragma once

#include "platform/Ads.h"
#include "platform/Push.h"
#include "platform/Sms.h"
#include "platform/Social.h"
#include "platform/Store.h"

// The services that only a phone has.
namespace platform::desktop {

// Sells nothing, yet answers product queries and purchases, so that a caller isn't left waiting.
class NoStore : public Store {
public:
    explicit NoStore(Post post) : post_(std::move(post)) {}

    // Kept because purchase() has no callback of its own and reports its failure through this one.
    // Call this before purchase().
    void init(base::Callback<const StoreTransaction&> onTransaction) override { onTransaction_ = onTransaction; }
    [[nodiscard]] bool isActive() const override { return false; }
    [[nodiscard]] bool canLoadProducts() const override { return false; }
    void restore() override {}
    void finishTransaction(const StoreTransaction&) override {}
    void consumePurchases(const std::vector<std::string>&) override {}

    void loadProducts(const std::vector<std::string>& identifiers,
                      base::Callback<const StoreProducts&> onLoaded) override
    {
        // Every identifier comes back as invalid and no product is listed. The lambda holds
        // copies, as the caller's vector may be gone when it runs.
        post_([=] { onLoaded({.invalidProducts = identifiers}); });
    }

    void purchase(const std::string& productIdentifier) override
    {
        // Copies the callback into the task, which therefore doesn't touch the store when it runs.
        post_([report = onTransaction_, productIdentifier] {
            report({.productIdentifier = productIdentifier, .errorString = "This device has no store"});
        });
    }

private:
    Post post_;
    base::Callback<const StoreTransaction&> onTransaction_;
};

// Offers no advertisement. The video callback is dropped, so no event ever comes, and the false
// from showVideo() is the only answer.
class NoAds : public Ads {
public:
    void initInterstitials(const std::string&) override {}
    void showInterstitial(const std::string&) override {}
    void initVideos(const std::string&, base::Callback<VideoEvent>) override {}
    [[nodiscard]] bool isVideoAvailable() const override { return false; }
    bool showVideo(const std::string&) override { return false; }
};

// Never calls back from idsAvailable(), so a caller must not wait for ids before it goes on.
class NoPush : public Push {
public:
    void init(const std::string&, const std::string&) override {}
    void idsAvailable(base::Callback<const PushIds&>) override {}
    void sendTags(const std::map<std::string, std::string>&) override {}
};

class NoSms : public Sms {
public:
    // False tells the caller that no message was composed.
    bool compose(const std::string&, const std::string&) override { return false; }
};

// Is never active. Login, requests and the request dialog all end in an empty optional.
class NoSocial : public Social {
public:
    explicit NoSocial(Post post) : post_(std::move(post)) {}

    [[nodiscard]] bool isActive() const override { return false; }
    void login(OnText onToken) override { decline(onToken); }
    void request(const std::string&, const Parameters&, OnText onResponse) override { decline(onResponse); }
    void showFeedDialog(const FeedPost&, base::Callback<> onClosed) override
    {
        // This callback carries no result, so the dialog simply counts as closed.
        post_([onClosed] { onClosed(); });
    }

    void showRequestDialog(const std::string&, const std::vector<std::string>&, OnRecipients onSent) override
    {
        decline(onSent);
    }

private:
    // Generic because text and recipient callbacks differ in type, though both accept std::nullopt
    // for no answer.
    void decline(const auto& callback) const
    {
        post_([callback] { callback(std::nullopt); });
    }

    Post post_;
};

// Only the store and the social network get the Post, as the other services never call back.
struct Unavailable {
    explicit Unavailable(const Post& post) : store(post), social(post) {}

    NoStore store;
    NoAds ads;
    NoPush push;
    NoSms sms;
    NoSocial social;
};

}  // namespace platform::desktop
