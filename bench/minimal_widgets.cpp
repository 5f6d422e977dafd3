// The yardstick for start-up: a Qt Widgets program that shows one window and ends.
#include <QApplication>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QPushButton window(QStringLiteral("Графоход"));
    window.resize(614, 608);
    window.show();
    QCoreApplication::processEvents();
    return 0;
}
