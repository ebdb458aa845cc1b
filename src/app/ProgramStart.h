#pragma once

#include <QStringList>
#include <QTranslator>

#include <memory>

class MainWindow;

// The program from its application object to the event loop: resources, fonts, the one translator
// of the run and the start page. main runs it; the start-up benchmarks run the same steps.
class ProgramStart
{
public:
    // Before the application object exists (it prepares the heap too).
    static void SetApplicationAttributes();
    // The heap as the program sets it up, before other threads allocate; for programs that run
    // the program's work without its windows (the benchmarks), so that they measure it alike.
    static void PrepareHeap();
    // Before the application object exists: the system's font configuration starts loading on a
    // helper thread; the constructor below waits for it before it asks for fonts.
    static void LoadFontsAhead();
    // The icon theme the constructor below starts reading on a helper thread: whatever asks for
    // a theme icon first waits for it (the start page's recent design buttons do).
    static void WaitForIconTheme();

    // Resources, the font, the translator of the start-up language and the start page, not shown yet.
    ProgramStart();
    ~ProgramStart();

    MainWindow &Window() { return *m_window; }
    // Shows the start page, then opens the design the command line names, if any.
    void Show(const QStringList &arguments);

    // The run is over: waits for work that must end (a code generation under way), then lets the
    // process end without freeing the windows widget by widget. The system takes the memory back
    // at once; freeing a few thousand widgets only held up every quit. Nothing may use the start
    // page afterwards.
    void Finish();

private:
    std::unique_ptr<QTranslator> m_translator;   // outlives the window
    std::unique_ptr<MainWindow> m_window;
};
