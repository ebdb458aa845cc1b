#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <memory>

class CustomComboBox1;
class CustomCommandLinkButton;
class DeviceChooser;
class FormConfiguration;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class QTranslator;

// The start page: program header, interface language, and the groups "Start a new Design"
// (device chooser), "Open an Existing Design" and "Recent Designs".
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Start-up only: selects the language entry, sets UiLanguageFlag and retranslates.
    void SetLanguage(int language);
    // The program's translator; not owned.
    void SetTranslator(QTranslator *translator);
    void OpenDesignFromCommandLine(const QString &path);
    void RetranslateUi();

    // The design path a command line names: its first argument after the program, with
    // backslashes turned into slashes; empty when there is none.
    static QString DesignPathFromArguments(const QStringList &arguments);

    DeviceChooser *Chooser() const { return m_chooser; }
    // The configuration window; built on first use (the first New or Open), not with the start page.
    FormConfiguration *DesignWindow();
    // Before the program ends: waits for the design window's work under way, and keeps the size
    // the page was closed or left at for the next start.
    void FinishWork();

public slots:
    void Language_ComboBox_IndexChanged(int index);
    void NewDisplay_PushButton_Clicked();
    void OpenDisplay_PushButton_Clicked();
    void ListDisplay_PushButton_Clicked();
    void NewDesign_PushButton_Clicked();
    void Get_ENCH_ToTXT_PushButton_Clicked();
    void Set_ENCH_FromTXT_PushButton_Clicked();
    void HandleTimeout();
    void OpenDesign_PushButton_Clicked();
    void OpenDesign_List_Clicked();
    void LinkRightButtonClicked_Slot();
    void DeleteSelectedDesignItem();

signals:
    // A New or Open that built the design window is through.
    void BusyEnded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Hides the start page for the design window and frees its window.
    void LeaveForDesign();
    QLayout *CreateHeader();
    QLayout *CreateLanguageRow();
    QLayout *CreateContentColumn();
    QGroupBox *CreateGroupBox(const char *name);
    QGroupBox *CreateNewDesignGroup();
    QGroupBox *CreateOpenGroup();
    QGroupBox *CreateRecentDesignsGroup();
    QPushButton *CreateGroupButton(const char *name);
    // The page's own texts in the current language (the chooser sets its captions itself).
    void SetTexts();
    void ToggleGroup(QPushButton *button, QWidget *group);
    void NewVersionStartCheck();
    // What the waiting start-up check waited for has come: it looks again.
    void ResumeStartCheck();
    void EndBusy();
    // Opens the design in the configuration window and shows it; the start page stays on failure.
    void OpenDesignSequence(const QString &path);

    QTranslator *m_translator = nullptr;
    QWidget *m_content = nullptr;   // the scroll area's content: the parent the page is built in
    std::unique_ptr<FormConfiguration> m_designWindow;
    DeviceChooser *m_chooser = nullptr;
    QTimer *m_versionCheckTimer = nullptr;
    bool m_versionChecked = false;
    bool m_versionCheckWaits = false;
    bool m_busy = false;
    // The page's geometry when it was closed or left for a design; empty while it is neither.
    QByteArray m_leftGeometry;

    QLabel *m_titleLabel = nullptr;
    QLabel *m_languageLabel = nullptr;
    QLabel *m_welcomeLabel = nullptr;
    QLabel *m_openLabel = nullptr;
    CustomComboBox1 *m_languageCombo = nullptr;
    QPushButton *m_newDisplayButton = nullptr;
    QPushButton *m_openDisplayButton = nullptr;
    QPushButton *m_listDisplayButton = nullptr;
    QPushButton *m_newDesignButton = nullptr;
    QPushButton *m_openDesignButton = nullptr;
    QGroupBox *m_newGroup = nullptr;
    QGroupBox *m_openGroup = nullptr;
    QGroupBox *m_recentGroup = nullptr;
    QPointer<CustomCommandLinkButton> m_selectedRecent;   // the last right-clicked recent design
    // The database text tool's buttons: created hidden, outside every layout.
    std::unique_ptr<QPushButton> m_toTxtButton;
    std::unique_ptr<QPushButton> m_fromTxtButton;
};
