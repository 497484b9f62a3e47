/*
 * Sends requests through Qt's network manager and hands every outcome to the app's loop through
 * post_, so that a caller is not answered from within request(). An address is checked and perhaps
 * redirected, then described to Qt and sent with its body; once the reply finishes, responseOf
 * turns it into a status with a body, or into an error text. The manager is the context of both
 * connections, so they end with it.
 */
#include "platform/desktop/HttpClient.h"

#include "platform/desktop/Trust.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslConfiguration>

namespace platform::desktop {
namespace {

/// A body that cannot be rewound. Qt silently repeats a request whose connection closed before the answer came, which
/// would pay or transfer twice; with this body the request fails instead.
class OneShotBody : public QIODevice {
public:
    // Unbuffered, so that pos() tells how much has been taken from the body.
    explicit OneShotBody(std::string bytes) : bytes_(std::move(bytes)) { QIODevice::open(ReadOnly | Unbuffered); }

    qint64 size() const override { return static_cast<qint64>(bytes_.size()); }
    // Succeeds only while nothing has been read, when there is nothing to rewind.
    bool reset() override { return pos() == 0; }

private:
    qint64 readData(char* data, qint64 room) override
    {
        // At the end pos() equals the size, and copy() then returns 0.
        return static_cast<qint64>(bytes_.copy(data, static_cast<std::size_t>(room), static_cast<std::size_t>(pos())));
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    std::string bytes_;
};

QNetworkRequest describe(const HttpRequest& request, const QUrl& url)
{
    QNetworkRequest described(url);
    described.setTransferTimeout(static_cast<int>(request.timeout.count()));
    // The Connection header set below has a meaning only in HTTP/1.
    described.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (!request.body.empty()) {
        described.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        // What cannot be repeated must not go out on a kept connection that the server is just closing.
        described.setRawHeader("Connection", "close");
    }
    // These come last, so a caller's own Content-Type replaces the one above. simplified() turns
    // line breaks into spaces, which keeps a value within its own header.
    for (const auto& [name, value] : request.headers)
        described.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value).simplified());
    return described;
}

// A 404 is an error to Qt but lies beyond the limit, so it comes back as status 404 with its body.
// A connection lost halfway through a 200 counts as broken: the part that arrived is dropped and
// only the error text is returned.
HttpResponse responseOf(QNetworkReply& reply)
{
    // Errors from ContentAccessDenied on only restate the status of an answer that came whole.
    const bool broken = reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (broken || status == 0)
        return {.error = reply.errorString().toStdString()};
    return {.status = status, .body = reply.readAll().toStdString()};
}

}  // namespace

HttpClient::HttpClient(const Trust& trust, std::string webAddress, Post post)
    : trust_(trust), webAddress_(std::move(webAddress)), post_(std::move(post)),
      manager_(std::make_unique<QNetworkAccessManager>())
{
    manager_->setProxy(QNetworkProxy::NoProxy);
    // The manager deletes a reply after it has finished, so its content must be read while that
    // signal is handled.
    manager_->setAutoDeleteReplies(true);
}

HttpClient::~HttpClient() = default;

void HttpClient::request(HttpRequest request, base::Callback<const HttpResponse&> onResponse)
{
    QUrl url(QString::fromStdString(request.url));
    const bool secure = url.scheme() == "https";
    if (!secure && url.scheme() != "http")
        return post_([onResponse] { onResponse({.error = "Not a web address"}); });
    if (!secure && !webAddress_.empty())
        url.setAuthority(QString::fromStdString(webAddress_));

    // Must come before the body is moved out below, since describe() looks at whether there is
    // one.
    QNetworkRequest described = describe(request, url);
    if (secure)
        described.setSslConfiguration(trust_.configuration(QSslConfiguration::NextProtocolHttp1_1));

    // Qt reads the body while it sends and does not take ownership of it. As a child of the reply
    // it lives as long as the reply does.
    auto* body = request.body.empty() ? nullptr : new OneShotBody(std::move(request.body));
    QNetworkReply* reply = manager_->sendCustomRequest(described, QByteArray::fromStdString(request.method), body);
    if (body)
        body->setParent(reply);

    QObject::connect(reply, &QNetworkReply::uploadProgress, manager_.get(),
                     [this, onProgress = request.onUploadProgress](qint64 sent, qint64 total) {
                         // Qt also reports totals of 0 or -1, when there is nothing to send or the
                         // size is unknown.
                         if (onProgress && total > 0)
                             post_([=] { onProgress({sent, total}); });
                     });
    QObject::connect(reply, &QNetworkReply::finished, manager_.get(), [this, reply, onResponse] {
        // The response is copied out of the reply now, because the reply may be gone when the
        // posted function runs.
        post_([onResponse, response = responseOf(*reply)] { onResponse(response); });
    });
}

}  // namespace platform::desktop
