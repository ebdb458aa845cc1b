#include "ProgramStart.h"

#include "AppVersion.h"
#include "InterfaceLanguage.h"
#include "MainWindow.h"
#include "services/ForgeResources.h"
#include "services/HeapPages.h"
#include "services/OnDemandLibrary.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"

#include <QApplication>
#include <QBuffer>
#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>

#include <future>

namespace {
// Fontconfig's configuration and font list, loaded on a helper thread while the application
// object is made (the platform plugin that asks for them is loaded by it): it is the largest
// single step of a start, and the first font asked for would load it on this thread.
std::future<void> &FontConfigLoading()
{
    static std::future<void> loading;
    return loading;
}

// Qt asks every image-format plugin whether it reads a picture before its own readers do, so the
// first picture the start page loads (even a PNG) loads them all, with their libraries: they are
// loaded here on a helper thread while the start page is built, which then decodes the design
// window's first tool bar icons.
std::future<void> &ImagePluginLoading()
{
    static std::future<void> loading;
    return loading;
}

void LoadImagePlugins()
{
    QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    QBuffer buffer(&signature);
    buffer.open(QIODevice::ReadOnly);
    QImageReader(&buffer).canRead();
    ForgeResources::ReadIconsAhead();
}

// The icon theme's index, read on a helper thread while the start page is built: the link
// button of the first recent design asks the style for its arrow, and the first look-up of a
// theme icon reads the theme's index files (a tenth of a start page on X11). Nothing the start
// page makes before those buttons asks for a theme icon; they wait for the reading.
std::future<void> &IconThemeLoading()
{
    static std::future<void> loading;
    return loading;
}

void LoadIconTheme()
{
    (void)QIcon::hasThemeIcon(QStringLiteral("go-next"));
}

void LoadFontConfig()
{
    // The library the platform plugins use, by the name they ask for; without it, Qt finds its
    // fonts another way and there is nothing to load ahead.
    OnDemandLibrary fontconfig("libfontconfig.so.1");
    int (*init)() = nullptr;
    fontconfig.Resolve(init, "FcInit");
    if (init)
        init();
}
} // namespace

void ProgramStart::LoadFontsAhead()
{
    if (!FontConfigLoading().valid())
        FontConfigLoading() = std::async(std::launch::async, LoadFontConfig);
}

void ProgramStart::WaitForIconTheme()
{
    if (IconThemeLoading().valid())
        IconThemeLoading().get();
}

void ProgramStart::PrepareHeap()
{
    // The start page and a 100-pin design take about 12 MB of the main heap at once: large pages
    // for most of it, not all, as a last large page mostly empty adds to the peak memory. (The
    // threads that read a device keep heaps of their own: sharing the window's, they waited for
    // its lock, a tenth of a New's time.)
    HeapPages::UseLargePages(10u << 20);
}

void ProgramStart::SetApplicationAttributes()
{
    PrepareHeap();
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // Nothing here draws with OpenGL: plain raster windows spare every start the loading of the
    // system's OpenGL driver, which a window able to host GL content needs on X11.
    QApplication::setAttribute(Qt::AA_ForceRasterWidgets);
}

ProgramStart::ProgramStart()
{
    // The start page lists the catalogue's devices: it is parsed on a helper thread meanwhile.
    ChipDatabaseReader::ReadCatalogueAhead();
    if (!IconThemeLoading().valid())
        IconThemeLoading() = std::async(std::launch::async, LoadIconTheme);
    // The image plugins load while fontconfig ends its loading: the window icon below is the
    // first picture read, and it would wait for them.
    ForgeResources::init();
    if (!ImagePluginLoading().valid())
        ImagePluginLoading() = std::async(std::launch::async, LoadImagePlugins);
    // The font database below asks fontconfig for its configuration: it waits for the loading.
    if (FontConfigLoading().valid())
        FontConfigLoading().wait();
    // The bundled font is a copy of DejaVu Sans: registered only where the system lacks that family,
    // as a second copy changes nothing but costs a parse of the whole file at every start. A font that
    // cannot be registered leaves the system fonts.
    if (!QFontDatabase().families().contains(QStringLiteral("DejaVu Sans")))
        ForgeResources::AddFont(QStringLiteral(":/image/downArrowRegular.ttf"));

    // The one translator of the run; the language switches reload it in place.
    m_translator = std::make_unique<QTranslator>();
    const int language = InterfaceLanguage::AtStartup();
    const bool loaded = m_translator->load(InterfaceLanguage::TranslationFile(language));
    QApplication::setWindowIcon(ForgeResources::AppIcon());
    if (loaded)
        QApplication::installTranslator(m_translator.get());

    // The start page is built in the language it shows: its help page is read and laid out once.
    SetUiLanguageFlag(language);
    m_window = std::make_unique<MainWindow>();
    m_window->setWindowTitle(AppVersion::Title());
    m_window->SetLanguage(language);
    m_window->SetTranslator(m_translator.get());
}

ProgramStart::~ProgramStart()
{
    // The plugin loading ends before the application object does (main and the benchmarks destroy
    // the start before it).
    if (ImagePluginLoading().valid())
        ImagePluginLoading().wait();
    WaitForIconTheme();
    // The window first: a translator taken away tells every widget still there to retranslate.
    m_window.reset();
}

void ProgramStart::Finish()
{
    if (!m_window)
        return;
    m_window->FinishWork();
    if (ImagePluginLoading().valid())
        ImagePluginLoading().wait();
    WaitForIconTheme();
    // The start page (with the design window it owns) goes first, then the translator.
    m_window.reset();
    m_translator.reset();
}

void ProgramStart::Show(const QStringList &arguments)
{
    m_window->show();
    const QString design = MainWindow::DesignPathFromArguments(arguments);
    if (!design.isEmpty())
        m_window->OpenDesignFromCommandLine(design);
}
