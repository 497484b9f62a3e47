// The process behind the desktop's web view. Its argument is the window to lie in, or 0. It obeys one command on each
// line of its input and ends with it; for each page that fails to load it prints a line that says why.

#include <QApplication>
#include <QSocketNotifier>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineView>
#include <QWindow>

#include <array>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

void reportFailure(const QString& reason)
{
    std::puts(reason.simplified().toUtf8().constData());
    std::fflush(stdout);
}

class Page : public QWebEngineView {
public:
    Page()
    {
        setContextMenuPolicy(Qt::NoContextMenu);
        connect(page(), &QWebEnginePage::loadingChanged, [](const QWebEngineLoadingInfo& load) {
            if (load.status() == QWebEngineLoadingInfo::LoadFailedStatus)
                reportFailure(load.errorString());
        });
        connect(page(), &QWebEnginePage::newWindowRequested,
                [this](const QWebEngineNewWindowRequest& request) { visit(request.requestedUrl()); });
        connect(&input_, &QSocketNotifier::activated, [this] { readCommands(); });
    }

    void lieIn(QWindow& host)
    {
        setWindowFlags(Qt::FramelessWindowHint);
        winId();
        windowHandle()->setParent(&host);
    }

private:
    void readCommands()
    {
        std::array<char, 4096> bytes{};
        const auto count = ::read(STDIN_FILENO, bytes.data(), bytes.size());
        if (count <= 0)
            return QApplication::exit();

        auto lines = (unfinishedLine_ + QByteArray(bytes.data(), count)).split('\n');
        unfinishedLine_ = lines.takeLast();
        for (const QByteArray& line : lines)
            obey(line.split(' '));
    }

    void obey(const QByteArrayList& words)
    {
        const QByteArray& command = words.first();
        const auto number = [&](int index) { return words.value(index).toInt(); };
        if (command == "load")
            visit(QUrl::fromEncoded(words.value(1)));
        else if (command == "back")
            back();
        else if (command == "place")
            setGeometry(number(1), number(2), number(3), number(4));
        else
            present(command == "show");
    }

    void visit(const QUrl& url)
    {
        if (url.scheme() == "http" || url.scheme() == "https")
            load(url);
        else
            reportFailure("Not a web address");
    }

    void present(bool visible)
    {
        setVisible(visible);
        if (visible)
            activateWindow();
    }

    QSocketNotifier input_{STDIN_FILENO, QSocketNotifier::Read};
    QByteArray unfinishedLine_;
};

}  // namespace

int main(int argc, char** argv)
{
    // The browser engine cannot sandbox itself for root, and would refuse to start.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    const QApplication application(argc, argv);
    const WId hostId = QApplication::arguments().value(1).toULongLong();
    const std::unique_ptr<QWindow> host(hostId != 0 ? QWindow::fromWinId(hostId) : nullptr);
    Page page;
    if (host)
        page.lieIn(*host);
    return QApplication::exec();
}
