#include "app/services/ForgeResources.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    ForgeResources::init();
    app.setWindowIcon(QIcon(":/image/VarnexIcon"));

    QMainWindow window;
    window.setWindowTitle("VN48 Forge Board V1.2.00");
    auto *label = new QLabel(QObject::tr("VN48 Forge Board"), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
