#include "app/AppVersion.h"
#include "app/InterfaceLanguage.h"
#include "app/MainWindow.h"
#include "services/ForgeResources.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    ForgeResources::init();
    // A font that cannot be registered leaves the system fonts.
    QFontDatabase::addApplicationFont(":/image/downArrowRegular.ttf");
    const QStringList arguments = app.arguments();

    // The one translator of the run; the language switches reload it in place.
    QTranslator translator;
    const int language = InterfaceLanguage::AtStartup();
    const bool loaded = translator.load(InterfaceLanguage::TranslationFile(language));
    app.setWindowIcon(QIcon(":/image/VarnexIcon"));
    if (loaded)
        app.installTranslator(&translator);

    MainWindow window;
    window.setWindowTitle(AppVersion::Title());
    window.SetLanguage(language);
    window.SetTranslator(&translator);
    window.show();

    const QString design = MainWindow::DesignPathFromArguments(arguments);
    if (!design.isEmpty())
        window.OpenDesignFromCommandLine(design);
    return app.exec();
}
