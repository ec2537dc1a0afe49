// The floor for start-up of any Qt Widgets program on this machine (bench/startup.sh): one empty
// widget shown, then the program ends at the first idle moment, as keturo does under its start-up
// probe.

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(400, 300);
    window.show();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
