/*
 * Opens a web page by starting a helper process and steering it with one text command per line on
 * its standard input. Each line the helper prints, and each process error, goes back as a reason
 * through post_ to the caller's onError. The page's object owns the process: it follows the host
 * window's size while it lives and kills the process when it goes.
 */
#include "platform/desktop/ProcessWebView.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QUrl>
#include <QWindow>

namespace platform::desktop {
namespace {

using Report = std::function<void(std::string)>;

// Gives the first top-level window that is visible, or null when there is none.
QWindow* appWindow()
{
    const auto windows = QGuiApplication::topLevelWindows();
    const auto shown = std::ranges::find_if(windows, &QWindow::isVisible);
    return shown == windows.end() ? nullptr : *shown;
}

/// Sends the page's process a command on each line, and hears of a failed load on each line that it prints.
class ProcessPage : public WebPage, private QObject {
public:
    ProcessPage(const QUrl& url, WebView::Area area, double screenShape, Report report)
        : area_(area), screenShape_(screenShape), report_(std::move(report))
    {
        // Both signals are connected before start(), so that a program that can't be started is
        // reported too.
        connect(&process_, &QProcess::errorOccurred, this, [this] { report_(process_.errorString().toStdString()); });
        connect(&process_, &QProcess::readyReadStandardOutput, this, [this] {
            while (process_.canReadLine())
                report_(process_.readLine().trimmed().toStdString());
        });

        // An address may carry a payment's key, so it stays off the command line.
        process_.start(QCoreApplication::applicationDirPath() + "/velmarind-web-page",
                       {"-platform", QGuiApplication::platformName(), QString::number(host_ ? host_->winId() : 0)});
        if (host_) {
            // Only size changes matter later, so the first position is sent here, ahead of "load"
            // and "show".
            host_->installEventFilter(this);
            place();
        }
        send("load " + url.toEncoded());
        send("show");
    }

    ~ProcessPage() override
    {
        // Killing the process counts as a crash to QProcess. Without this the destructor would
        // report an error for a page that was closed on purpose.
        process_.disconnect(this);
        process_.kill();  // It stores nothing, so it has nothing to finish.
        process_.waitForFinished();
        if (host_)
            host_->requestActivate();
    }

    void goBack() override { send("back"); }
    void setVisible(bool visible) override { send(visible ? "show" : "hide"); }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            place();
        // False lets the window handle the event itself; the filter only watches.
        return false;
    }

    // Turns the area's fractions of the screen into window pixels. In a 1000 by 500 window with a
    // shape of 1.5 the screen is 750 by 500 with side borders of 125, so an area at 0.1, 0.2 sized
    // 0.5 by 0.5 gives "place 200 100 375 250". Needs host_ to be set.
    void place()
    {
        const QSizeF window = host_->size();
        const QSizeF screen = QSizeF(screenShape_, 1).scaled(window, Qt::KeepAspectRatio);
        const QSizeF border = (window - screen) / 2;
        const auto command = QString::asprintf("place %.0f %.0f %.0f %.0f", border.width() + area_.x * screen.width(),
                                               border.height() + area_.y * screen.height(),
                                               area_.width * screen.width(), area_.height * screen.height());
        send(command.toLatin1());
    }

    void send(const QByteArray& command)
    {
        // Right after start() the state is Starting, which passes here, and QProcess buffers the
        // bytes. Once the process has ended, commands are dropped.
        if (process_.state() != QProcess::NotRunning)
            process_.write(command + '\n');
    }

    WebView::Area area_;
    double screenShape_;
    Report report_;
    // Set before the constructor's body runs, which passes its id to the process. It turns null by
    // itself if the window is destroyed first.
    QPointer<QWindow> host_ = appWindow();
    QProcess process_;
};

}  // namespace

ProcessWebView::ProcessWebView(std::string webAddress, double screenShape, Post post)
    : webAddress_(std::move(webAddress)), screenShape_(screenShape), post_(std::move(post))
{
}

std::unique_ptr<WebPage> ProcessWebView::open(const std::string& url, Area area,
                                              base::Callback<const std::string&> onError)
{
    QUrl address(QString::fromStdString(url));
    // Only host and port are replaced; path and query stay. HTTPS addresses pass unchanged.
    if (address.scheme() == "http" && !webAddress_.empty())
        address.setAuthority(QString::fromStdString(webAddress_));
    // Captures a copy of post_ rather than this, so a page may outlive the ProcessWebView that
    // opened it.
    return std::make_unique<ProcessPage>(address, area, screenShape_, [post = post_, onError](std::string reason) {
        post([onError, reason = std::move(reason)] { onError(reason); });
    });
}

}  // namespace platform::desktop
