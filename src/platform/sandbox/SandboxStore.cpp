/*
 * Plays a store in which a sheet decides how each purchase ends. Products are derived from their
 * identifiers alone, so no catalogue is needed. A sale joins unfinished_ and stays there until it
 * is finished or consumed; restore() reports again what is left. Outcomes reach the callback from
 * init(), which must be called first.
 */
#include "platform/sandbox/SandboxStore.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <random>

namespace platform::sandbox {
namespace {

using State = StoreTransaction::State;

// Reads the price from the number after the last dot: "shop.pack.5" gives 5 dollars less a cent,
// so "$4.99", 4.99 and 4990000 millionths. Without a dot the whole identifier is read. A part that
// doesn't start with a number, or one too large for an int, leaves 0 and so gives no product.
std::optional<StoreProduct> productFor(const std::string& identifier)
{
    const auto pack = std::string_view(identifier).substr(identifier.rfind('.') + 1);
    int dollars = 0;
    std::from_chars(pack.data(), pack.data() + pack.size(), dollars);
    if (dollars <= 0)
        return std::nullopt;

    // Widened before multiplying, so that a large pack can't overflow an int.
    const std::int64_t cents = std::int64_t{dollars} * 100 - 1;
    const double price = static_cast<double>(cents) / 100;
    return StoreProduct{identifier, fmt::format("${:.2f}", price), price, cents * 10'000};
}

// Writes the bytes as hex digits in angle brackets: "sa" becomes "<7361>".
std::string receiptOf(std::string_view bytes)
{
    std::string digits;
    // Unsigned, so that a byte from 0x80 up isn't negative and still gives two digits.
    for (const unsigned char byte : bytes)
        digits += fmt::format("{:02x}", byte);
    return '<' + digits + '>';
}

}  // namespace

SandboxStore::SandboxStore(ShowSheet show, Post post) : sheets_("store", std::move(show), std::move(post)) {}

void SandboxStore::init(base::Callback<const StoreTransaction&> onTransaction)
{
    onTransaction_ = std::move(onTransaction);
}

void SandboxStore::loadProducts(const std::vector<std::string>& identifiers,
                                base::Callback<const StoreProducts&> onLoaded)
{
    StoreProducts answer;
    for (const std::string& identifier : identifiers) {
        if (const auto product = productFor(identifier))
            answer.products.push_back(*product);
        else
            answer.invalidProducts.push_back(identifier);
    }
    sheets_.later([onLoaded, answer] { onLoaded(answer); });
}

void SandboxStore::purchase(const std::string& productIdentifier)
{
    const StoreTransaction unsold{.productIdentifier = productIdentifier};
    const auto product = productFor(productIdentifier);
    // An unknown product fails without a sheet, as there is no price to show.
    if (!product)
        return report(unsold, State::Failed);

    sheets_.ask(fmt::format("Buy the pack for {}? No money changes hands.", product->localizedPrice),
                {{"Buy", [this, productIdentifier] { sell(productIdentifier); }},
                 {"Fail", [this, unsold] { report(unsold, State::Failed); }},
                 {"Cancel", [this, unsold] { report(unsold, State::Cancelled); }}});
}

void SandboxStore::restore()
{
    // The transactions stay in unfinished_, so a second restore() reports them again.
    for (const StoreTransaction& transaction : unfinished_)
        report(transaction, State::Restored);
}

void SandboxStore::finishTransaction(const StoreTransaction& transaction)
{
    // Matches the transaction's own identifier, not the product's, so another sale of the same
    // product stays open. An unknown identifier changes nothing.
    std::erase_if(unfinished_, [&](const auto& open) { return open.identifier == transaction.identifier; });
}

void SandboxStore::consumePurchases(const std::vector<std::string>& productIdentifiers)
{
    // Moves the list out first, so that the loop can refill unfinished_ with what isn't consumed
    // while it walks the old one. Every open sale of a listed product is consumed, and the rest
    // keep their order.
    for (const StoreTransaction& transaction : std::exchange(unfinished_, {})) {
        if (std::ranges::count(productIdentifiers, transaction.productIdentifier) > 0)
            report(transaction, State::Consumed);
        else
            unfinished_.push_back(transaction);
    }
}

void SandboxStore::sell(const std::string& productIdentifier)
{
    std::random_device random;
    // Two random numbers of eight hex digits each keep sales apart, which finishTransaction()
    // relies on.
    const auto identifier = fmt::format("sandbox-{:08x}{:08x}", random(), random());
    unfinished_.push_back({.identifier = identifier,
                           .productIdentifier = productIdentifier,
                           .receipt = receiptOf(identifier),
                           .signature = "sandbox"});
    // The sale is recorded before it is reported, so that the app can finish it as soon as it
    // hears of it.
    report(unfinished_.back(), State::Purchased);
}

// Takes a copy, so the new state goes to the callback while the entry in unfinished_ keeps its
// own.
void SandboxStore::report(StoreTransaction transaction, State state)
{
    transaction.state = state;
    sheets_.later([this, transaction] { onTransaction_(transaction); });
}

}  // namespace platform::sandbox
