// What any program pays for a window: a bare one, as large as the client's at 2x, with one line of text.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QLabel window("Chinese chess and Caro, live.");
    window.resize(640, 1136);
    window.show();
    return QApplication::exec();
}
