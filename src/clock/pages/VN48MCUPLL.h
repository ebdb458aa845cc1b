#pragma once

#include "ClockPageSpec.h"
#include "clock/ClockTreeModel.h"

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class CustomComboBox1;
class PinGraphicsView;
class QButtonGroup;
class QDialog;
class QGraphicsProxyWidget;
class QGraphicsScene;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QXmlStreamWriter;

// The base of every clock page: the page's clock model, the scene with the static drawing of
// its chip kind, the zoomable view, the builders that put widgets on the drawing, and the
// interpreter of a page's tables (ClockPageSpec). The page contract is virtual here with
// answers of a page that lacks an operation; the facade reaches every page through it.
class VN48MCUPLL : public QWidget
{
    Q_OBJECT
public:
    // The period of the tick at which a page tells the pages what changed.
    static constexpr int TickMs = 500;

    // drawTree false leaves the scene empty (a page that is not built yet).
    VN48MCUPLL(int chipKind, QWidget *parent = nullptr, bool drawTree = true);
    ~VN48MCUPLL() override;

    int ChipKind() const { return chipKind; }
    ClockTreeModel &Model() { return model; }
    const ClockTreeModel &Model() const { return model; }
    QGraphicsScene *Scene() const { return scene; }
    PinGraphicsView *View() const { return view; }

    // ---- drawing primitives ----
    void DrawArc(int x, int y);
    void DrawDot(int x, int y);
    void DrawMuxLeft(int x, int y, int height);
    void DrawMuxRight(int x, int y, int height);

    // ---- widget builders; each widget sits alone in a holder placed in the scene ----
    CustomComboBox1 *CreateComboBox(int x, int y, int width, int z);
    CustomComboBox1 *CreateComboBoxWithProxy(int x, int y, int width, int z, QGraphicsProxyWidget **proxy);
    QLineEdit *CreateLineEdit(QString text, int x, int y, int maxWidth);
    QLineEdit *CreateLineEditWithProxy(QString text, int x, int y, QGraphicsProxyWidget **proxy);
    QLabel *CreateLabel(QString text, int x, int y, int pointSize, int weight);
    QLabel *CreateLabelWithProxy(QString text, int x, int y, int pointSize, int weight, QGraphicsProxyWidget **proxy);
    QRadioButton *CreateRadioButton(int x, int y);
    QLineEdit *CreateFrequencyBox(int x, int y);
    QLineEdit *CreateLabeledFrequencyBox(QString caption, int x, int y, int pointSize);
    QPushButton *CreateListButton(int x, int y);
    QDialog *CreateBusPeripheralList(QStringList names, int x, int y, int spacing);
    static void SetLabelTextColor(QWidget *widget, QColor color);
    static void SetLineEditTextColor(QWidget *widget, QColor color);

    void ZoomIn();
    void ZoomOut();
    void ZoomReset();

    // ---- the page contract ----
    virtual bool CheckClockConfig() { return false; }
    virtual void ResetConfig() {}
    // Right after the page is made: what a reset would do. A page whose construction sets the
    // defaults only announces them, as a reset would, without setting them all again.
    virtual void AnnounceDefaults() { ResetConfig(); }
    virtual void LoadClockConfig(QString designFilePath) {}
    virtual bool SaveClockConfig(QString seriesName, QXmlStreamWriter *writer) { return false; }
    virtual void RetranslateUi() {}
    virtual double GetIPClock(QString ipName) const;
    virtual QString GetRTCClockSource() const { return model.GetRTCClockSource(); }
    virtual void SetADC1Enable(bool) {}
    virtual void SetADC2Enable(bool) {}
    virtual void SetADC3Enable(bool) {}
    virtual void SetCAN1Enable(bool) {}
    virtual void SetCAN2Enable(bool) {}
    virtual void SetCAN3Enable(bool) {}
    virtual void SetI2C1Enable(bool) {}
    virtual void SetI2SF5Enable(bool) {}
    virtual void SetUSART1Enable(bool) {}
    virtual void SetUSART2Enable(bool) {}
    virtual void SetUSART3Enable(bool) {}
    virtual void SetUSBEnable(bool) {}
    virtual void SetUSBOTGFS1Enable(bool) {}
    virtual void SetUSBOTGFS2Enable(bool) {}
    virtual void SetUSBOTGHS1Enable(bool) {}
    virtual void SetFreeRTOSEnable(bool) {}
    virtual void SetHextEnable(bool) {}
    virtual void SetHextBypass(bool) {}
    virtual void SetLextEnable(bool) {}
    virtual void SetLextBypass(bool) {}
    virtual void SetClockOutPin(int) {}
    virtual void SetClockOut1Pin(int) {}
    virtual void SetClockOut2Pin(int) {}
    // A setting of a design file that could not be used: its key, its text and what stands instead.
    struct LoadNote {
        QString key;
        QString text;
        QString used;
    };
    // The notes of the loads since the last call, each once.
    QList<LoadNote> TakeLoadNotes();

    // ---- the page's tables ----
    // The widget of that objectName, null when the page has none. The page's widgets are put
    // on its drawing first, as when it is shown: a caller sees them where the user would.
    QWidget *Widget(const char *name) const
    {
        const_cast<VN48MCUPLL *>(this)->PlaceWidgets();
        return Part(name);
    }
    template <typename T>
    T *W(const char *name) const { return qobject_cast<T *>(Widget(name)); }
    // Puts the widgets of the page's tables on the drawing; done once, when the page is first
    // shown or an outside caller asks for one of them.
    void PlaceWidgets();
    // False while the tables' widgets wait, unplaced, for the page to be shown.
    bool WidgetsPlaced() const { return pending.isEmpty() && !popupsWaiting; }
    // Every text the page translates in its own context: the tables' and the page's own.
    QStringList TranslatableTexts() const;
    // A text of the page's tables, translated in the page class's context.
    QString PageText(const char *text) const;

    // ---- operations shared by the page classes ----
    // Colour and background of a typed HEXT value: black within 4 to 25 MHz, red outside;
    // light green while it equals the model's HEXT (five decimals), light yellow otherwise.
    void ShowHextText(QLineEdit *edit, const QString &text);
    // The "/" (M) or "*" (N) boxes of the M/N pages: the prefix is kept in the text, the
    // background tells whether the number is the model's, the colour whether it is in range.
    void ShowPrefixedNumber(QLineEdit *edit, const QString &text, QChar prefix, int modelValue, int low, int high);
    // A selector of a caption and two radios, blue and enabled or grey and disabled.
    static void SetSelectorEnabled(QWidget *caption, QRadioButton *first, QRadioButton *second, bool enable);
    // The PLL source selector: the HEXT radio only while the HEXT pins are configured.
    void SetPllSourceSelectorEnabled(QWidget *caption, QRadioButton *hextRadio, QRadioButton *hickRadio, bool enable);
    // The selector of the divided HEXT: only while enabled and the HEXT pins are configured.
    void SetHextDivSelectorEnabled(QWidget *caption, QRadioButton *first, QRadioButton *second, bool enable);
    static void SetRadioLook(QRadioButton *radio, bool blue);
    // Sets a style sheet unless the widget has it already: each new sheet polishes the widget anew.
    static void SetStyle(QWidget *widget, const QString &sheet);
    // HICK as the M/N pages route it: 48 MHz when USB, the system clock or the PLL take
    // the 48 MHz output, else 8 MHz.
    double GetHickClock(const QRadioButton *usbFromHick, const QRadioButton *sclkFromHick,
                        const QRadioButton *hick48ToSclk, const QRadioButton *sclkFromPll,
                        const QRadioButton *pllFromHick) const;
    // The HICK divider and box follow the system clock's HICK radio.
    static void UpdateHickState(bool sclkFromHick, QWidget *divCaption, CustomComboBox1 *divCombo,
                                QWidget *hickCaption, QLineEdit *hickBox);
    // The PLL configuration word of the M/N pages, "0x" and eight lower-case digits.
    QString GetPllConfigHex() const;

    bool IsClockChangedPending() const { return clockChangedPending; }
    bool IsUsbSourceChangedPending() const { return usbSourceChangedPending; }
    // Tells now what waits for the next tick (at most one notification of each kind).
    void FlushPendingSignals();

protected:
    void showEvent(QShowEvent *event) override;
    // The page's own reach to its widgets: placed or not, they hold the page's state.
    QWidget *Part(const char *name) const { return widgets.value(QLatin1String(name)); }
    template <typename T>
    T *PartAs(const char *name) const { return qobject_cast<T *>(Part(name)); }

    // ---- interpreter of the page's tables ----
    void BuildWidgets(const clockspec::ClockPageSpec &pageSpec);
    void ConnectWidgets();
    void ApplyToolTips();
    // Writes every display row; true when a value beyond its limit raises the error.
    bool ShowDisplayRows();
    double ClockValueOf(clockspec::ClockValue value) const;
    virtual double HickOutClock() const { return model.hick; }
    virtual bool PageFlagOf(clockspec::PageFlag flag) const;
    double LimitOf(clockspec::Limit limit, double fixed) const;
    bool RunChecks();
    bool SaveSettings(QXmlStreamWriter *writer) const;
    // False when the element holds none of the page's keys: the defaults then stand.
    bool LoadSettings(const QString &path);
    void ApplyDefaults(const clockspec::Span<const char *> &order, bool reset);
    // Shows the value in the setting's widget (a text input shows `text` when given) and stores
    // what the chosen item stands for in the model.
    void ApplySetting(const clockspec::Setting &setting, double value, const QString *text = nullptr);
    const clockspec::Setting *SettingOf(const char *key) const;
    double DefaultOf(const clockspec::Setting &setting) const;
    // The text a design file holds for a text input, or what the page puts there instead.
    virtual QString AcceptLoadedText(const clockspec::Setting &setting, const QString &text);
    // Runs after each default or reset setting.
    virtual void AfterSettingApplied(const clockspec::Setting &setting, bool reset) {}
    int CheckedIndex(const char *group) const;
    QRadioButton *GroupButton(const char *group, int index) const;
    void AddLoadNote(const QString &key, const QString &text, const QString &used);

    // Boxes through the message seam, titled and labelled in the page's context.
    void ShowError(const QString &text);
    bool AskToContinue(const QString &text);
    // Emits a signal the page class declares, by name (the base declares none of its own).
    void EmitClockHaveError(bool flag);
    // The 500 ms tick: at most one notification of each kind per tick.
    void StartDebounceTimer();
    void HideOtherPopups(QWidget *keep);
    void TogglePopup(const char *button);
    void HideAllPopups();

    int chipKind;
    ClockTreeModel model;
    QGraphicsScene *scene = nullptr;
    PinGraphicsView *view = nullptr;
    const clockspec::ClockPageSpec *spec = nullptr;
    QHash<QString, QWidget *> widgets;
    QHash<QString, QButtonGroup *> groups;

    // The states that the facade relays, in the order every page keeps them.
    bool freeRtosEnabled = false;
    bool hextEnabled = false;
    bool lextEnabled = false;
    bool lextBypass = false;
    bool hextBypass = false;
    bool usbEnabled = false;
    QTimer *debounceTimer = nullptr;
    bool errorShown = false; // the last error state the page announced
    bool clockChangedPending = false;
    bool usbSourceChangedPending = false;
    bool i2sf5SourceChangedPending = false;

private:
    // A widget of the tables waiting for its place on the drawing.
    struct Placement {
        QWidget *widget;
        int x;
        int y;
        int z;
    };
    // The parent of new widgets: while the tables are built, a shelf off the page, so that no
    // widget is polished under the page's style before it is seen; `styled` picks the shelf of
    // the widgets that get a sheet of their own.
    QWidget *Home(bool styled = false);
    // Where the page puts a widget or popup of the shared rows.
    QPoint PlaceOf(const char *name, int x, int y) const;
    void BuildPopups();
    QWidget *PutInScene(QWidget *widget, int x, int y, int z, QGraphicsProxyWidget **proxy);
    QWidget *BuildRow(const clockspec::WidgetRow &row, int x, int y);
    void DrawStaticTree();
    QList<LoadNote> loadNotes;
    QWidget *shelf = nullptr;
    QWidget *styledShelf = nullptr;
    QIcon listIcon;
    // The row being built gets a style sheet of its own: its label or line edit goes on the styled shelf.
    bool nextStyled = false;
    bool building = false;
    bool popupsWaiting = false;
    QVector<Placement> pending;
};
