#include "VN48MCUPLL.h"

#include "ClockPageStyles.h"
#include "diagrams/ArrowLineItem.h"
#include "pinview/PinGraphicsView.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/SceneWidgetLayer.h"
#include "widgets/WidgetStyles.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QGraphicsPathItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char *const ScrollBarStyle =
    "QScrollBar{background:rgb(217, 233, 246); %1}QScrollBar::handle{background:rgb(139, 207, 215); border:2px solid "
    "transparent; border-radius:5px;}QScrollBar::handle:hover{background:rgb(139, 207, 215);}QScrollBar::sub-line{"
    "background:transparent;}QScrollBar::add-line{background:transparent;}";

const char *const PopupStyle = "background: rgb(153, 217, 234); border-style: outset; border-width: 1px; "
                               "border-color: rgb(0, 176, 240);border-radius:2px;padding:1px 2px;";

QPen DrawingPen(int width)
{
    QPen pen(Qt::black, width, Qt::SolidLine);
    pen.setCosmetic(true);
    return pen;
}

// The register code of the PLL output divider fr (1, 2, 4 ... 32 -> 0 ... 5; anything else 0).
quint32 FrCode(int fr)
{
    for (quint32 code = 0; code < 6; ++code)
        if (fr == 1 << code)
            return code;
    return 0;
}

QFont ArialFont(int pointSize, int weight)
{
    QFont font(QStringLiteral("Arial"), pointSize);
    font.setWeight(weight);
    return font;
}

} // namespace

VN48MCUPLL::VN48MCUPLL(int kind, QWidget *parent)
    : QWidget(parent)
    , chipKind(kind)
    , model(kind)
{
    // The scene goes with the page: a page replaced on a chip change leaves nothing behind.
    scene = new QGraphicsScene(this);
    scene->setBackgroundBrush(QBrush(QColor(255, 255, 255, 255)));
    // Made on the page: under a styled window its sheets are then only stored until it is shown.
    view = new PinGraphicsView(this);
    view->setRenderHint(QPainter::Antialiasing);
    view->setScene(scene);
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255); border: none;"));
    view->verticalScrollBar()->setStyleSheet(QString::fromLatin1(ScrollBarStyle).arg("width: 12px;"));
    view->horizontalScrollBar()->setStyleSheet(QString::fromLatin1(ScrollBarStyle).arg("height: 12px;"));
    view->installEventFilter(this);
    connect(scene, &QGraphicsScene::sceneRectChanged, this, &VN48MCUPLL::FitDrawingWidth);
    DrawStaticTree();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(view);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
}

VN48MCUPLL::~VN48MCUPLL()
{
    // The embedded widgets go before the view and the scene that show them; by now the page
    // class is gone, so nothing they do on the way may reach its slots.
    for (QWidget *widget : qAsConst(widgets))
        widget->disconnect(this);
    delete shelf;
    shelf = nullptr;
    delete styledShelf;
    styledShelf = nullptr;
    delete scene;
    scene = nullptr;
}

QWidget *VN48MCUPLL::Home(bool styled)
{
    if (!building)
        return this;
    // A widget made under a parent with a style sheet shares the parent's sheet style: its own
    // sheet is then only stored, where under a plain parent the first sheet makes the widget a
    // style of its own and works its sheet out at once. Widgets without a sheet go on the plain
    // shelf, where a sheet-styled parent would only make them dearer. Both shelves' sheets and
    // styles are dropped when the widgets move onto the drawing.
    QWidget *&home = styled ? styledShelf : shelf;
    if (!home) {
        home = new QWidget;
        // Their polish waits for the page's first showing: most designs never open the clock
        // page, and the widgets are polished once more on the drawing anyway.
        WidgetStyles::HoldPolishOfChildren(home);
        if (styled)
            home->setStyleSheet(QLatin1String(clockstyle::ToolTip));
    }
    return home;
}

void VN48MCUPLL::showEvent(QShowEvent *event)
{
    // The bus lists, closed until their buttons open them, are made right after the drawing is
    // first painted: each is a dialog, and embedded it asks the platform for a window of its own.
    PlaceWaitingWidgets(-1, false);
    if (popupsWaiting)
        view->viewport()->installEventFilter(this);
    QWidget::showEvent(event);
    FitDrawingWidth();
}

bool VN48MCUPLL::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == view)
        FitDrawingWidth();
    if (event->type() == QEvent::Paint && watched == view->viewport()) {
        view->viewport()->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            if (popupsWaiting)
                BuildPopups();
        });
    }
    return QWidget::eventFilter(watched, event);
}

void VN48MCUPLL::PlaceWidgets()
{
    PlaceWaitingWidgets(-1);
}

bool VN48MCUPLL::PlaceWaitingWidgets(qint64 budgetNs, bool popupsNow)
{
    if (WidgetsPlaced())
        return true;
    QElapsedTimer clock;
    clock.start();
    // In the order they were built: the drawing stacks and tabs through them as before. Each is
    // styled on its shelf first, as it would have been had it not waited.
    while (!pending.isEmpty()) {
        if (budgetNs >= 0 && clock.nsecsElapsed() > budgetNs)
            return false;
        const Placement p = pending.takeFirst();
        WidgetStyles::PolishDeferred(p.widget);
        PutInScene(p.widget, p.x, p.y, p.z, nullptr);
    }
    delete shelf;
    shelf = nullptr;
    delete styledShelf;
    styledShelf = nullptr;
    if (popupsWaiting && popupsNow)
        BuildPopups();
    FitSceneRect();
    return true;
}

void VN48MCUPLL::FitSceneRect()
{
    // A combo box's pop-up becomes an item of the scene when its list is made, hidden and placed
    // by where the window stood at that moment (on a design after the first, some 70 units above
    // the drawing). Left to grow with the items, the rectangle the view scrolls over and the
    // report copies took it in: the page opened on a blank band.
    QRectF drawing;
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items) {
        const auto *proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(item);
        if (proxy && proxy->widget() && proxy->widget()->windowType() == Qt::Popup)
            continue;
        drawing |= item->sceneBoundingRect();
    }
    scene->setSceneRect(drawing);
}

void VN48MCUPLL::PlaceWidgetsInIdleTime()
{
    if (WidgetsPlaced() || idlePlacing)
        return;
    idlePlacing = true;
    // A few milliseconds at each turn of the event loop: input and paints go between them.
    QTimer::singleShot(0, this, [this] {
        idlePlacing = false;
        if (!PlaceWaitingWidgets(IdleSliceNs))
            PlaceWidgetsInIdleTime();
    });
}

// ---- drawing ------------------------------------------------------------------------------------

void VN48MCUPLL::DrawArc(int x, int y)
{
    if (!scene)
        return;
    QPainterPath path;
    path.arcMoveTo(x, y, 10, 10, 0);
    path.arcTo(x, y, 10, 10, 0, 180);
    auto *item = scene->addPath(path, DrawingPen(1));
    QPen pen = item->pen();
    pen.setCapStyle(Qt::RoundCap);
    item->setPen(pen);
}

void VN48MCUPLL::DrawDot(int x, int y)
{
    if (!scene)
        return;
    scene->addEllipse(x, y, 6, 6, DrawingPen(1), QBrush(Qt::black, Qt::SolidPattern));
}

void VN48MCUPLL::DrawMuxLeft(int x, int y, int height)
{
    if (!scene)
        return;
    const QPolygonF shape({QPointF(x - 26, y + 20), QPointF(x, y), QPointF(x, y + height),
                           QPointF(x - 26, y + height - 20)});
    scene->addPolygon(shape, DrawingPen(1), QBrush(QColor(222, 235, 246)));
}

void VN48MCUPLL::DrawMuxRight(int x, int y, int height)
{
    if (!scene)
        return;
    const QPolygonF shape({QPointF(x, y), QPointF(x + 26, y + 20), QPointF(x + 26, y + height - 20),
                           QPointF(x, y + height)});
    scene->addPolygon(shape, DrawingPen(1), QBrush(QColor(222, 235, 246)));
}

void VN48MCUPLL::DrawStaticTree()
{
    using clockspec::Draw;
    for (const clockspec::DrawRegion *region : clockspec::DrawingOf(chipKind)) {
        for (const clockspec::DrawRow &r : region->rows) {
            switch (r.kind) {
            case Draw::Frame: {
                QGraphicsRectItem *frame = scene->addRect(r.x1, r.y1, r.x2, r.y2, DrawingPen(2));
                view->setBackgroundItem(frame);
                break;
            }
            case Draw::Rect:
                scene->addRect(r.x1, r.y1, r.x2, r.y2, DrawingPen(1));
                break;
            case Draw::Line:
                scene->addLine(r.x1, r.y1, r.x2, r.y2, DrawingPen(1));
                break;
            case Draw::Arrow:
                scene->addItem(new ArrowLineItem(QLineF(r.x1, r.y1, r.x2, r.y2), nullptr, 10));
                break;
            case Draw::Dot:
                DrawDot(r.x1, r.y1);
                break;
            case Draw::Arc:
                DrawArc(r.x1, r.y1);
                break;
            case Draw::MuxLeft:
                DrawMuxLeft(r.x1, r.y1, r.x2);
                break;
            case Draw::MuxRight:
                DrawMuxRight(r.x1, r.y1, r.x2);
                break;
            case Draw::Text: {
                QGraphicsTextItem *text = scene->addText(QString::fromLatin1(r.text), ArialFont(10, 0));
                text->setPos(r.x1, r.y1);
                break;
            }
            }
        }
    }
}

// ---- builders ------------------------------------------------------------------------------------

// Each widget sits in a holder on the drawing's one widget layer. A plain widget rather than a
// dialog, so that Escape in an embedded box cannot close it away.
QWidget *VN48MCUPLL::PutInScene(QWidget *widget, int x, int y, int z, QGraphicsProxyWidget **proxy)
{
    if (building) {
        pending.append({widget, x, y, z});
        return nullptr;
    }
    QGraphicsProxyWidget *item = SceneWidgetLayer::Hold(widgetLayer, this, scene, widget);
    item->setPos(x, y);
    if (z >= 0)
        item->setZValue(z);
    if (proxy)
        *proxy = item;
    proxies.insert(widget, item);
    return item->widget();
}

void VN48MCUPLL::ApplyLayout(const char *selector, int index)
{
    if (!spec)
        return;
    for (const clockspec::Layout &layout : spec->layouts) {
        if (qstrcmp(layout.selector, selector) != 0 || layout.index != index)
            continue;
        for (const clockspec::LayoutRow &row : layout.rows) {
            QWidget *widget = Part(row.widget);
            if (!widget)
                continue;
            widget->setVisible(row.shown);
            if (QGraphicsProxyWidget *item = proxies.value(widget)) {
                item->setPos(row.x, row.y);
                if (row.z >= 0)
                    item->setZValue(row.z);
                continue;
            }
            // Still waiting off the page: it is placed where the layout puts it.
            for (Placement &p : pending)
                if (p.widget == widget) {
                    p.x = row.x;
                    p.y = row.y;
                    if (row.z >= 0)
                        p.z = row.z;
                }
        }
    }
    if (WidgetsPlaced())
        FitSceneRect();
}

QPointF VN48MCUPLL::PlaceOfWidget(const char *name) const
{
    QWidget *widget = Part(name);
    if (QGraphicsProxyWidget *item = proxies.value(widget))
        return item->pos();
    for (const Placement &p : pending)
        if (p.widget == widget)
            return QPointF(p.x, p.y);
    return QPointF();
}

qreal VN48MCUPLL::DepthOfWidget(const char *name) const
{
    QWidget *widget = Part(name);
    if (QGraphicsProxyWidget *item = proxies.value(widget))
        return item->zValue();
    for (const Placement &p : pending)
        if (p.widget == widget)
            return p.z < 0 ? 0 : p.z;
    return 0;
}

CustomComboBox1 *VN48MCUPLL::CreateComboBox(int x, int y, int width, int z)
{
    return CreateComboBoxWithProxy(x, y, width, z, nullptr);
}

CustomComboBox1 *VN48MCUPLL::CreateComboBoxWithProxy(int x, int y, int width, int z, QGraphicsProxyWidget **proxy)
{
    auto *combo = new CustomComboBox1(Home(true));
    combo->setFont(ArialFont(10, 0));
    combo->setFixedWidth(width);
    combo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    PutInScene(combo, x, y, z, proxy);
    return combo;
}

QLineEdit *VN48MCUPLL::CreateLineEdit(QString text, int x, int y, int maxWidth)
{
    auto *edit = new QLineEdit(text, Home(nextStyled));
    edit->setFont(ArialFont(10, 0));
    edit->setMaximumWidth(maxWidth);
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    edit->setAlignment(Qt::AlignCenter);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    PutInScene(edit, x, y, -1, nullptr);
    return edit;
}

QLineEdit *VN48MCUPLL::CreateLineEditWithProxy(QString text, int x, int y, QGraphicsProxyWidget **proxy)
{
    auto *edit = new QLineEdit(text, Home(nextStyled));
    edit->setFont(ArialFont(10, 0));
    edit->setMaximumWidth(60);
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    edit->setAlignment(Qt::AlignCenter);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    PutInScene(edit, x, y, -1, proxy);
    return edit;
}

QLabel *VN48MCUPLL::CreateLabel(QString text, int x, int y, int pointSize, int weight)
{
    return CreateLabelWithProxy(text, x, y, pointSize, weight, nullptr);
}

QLabel *VN48MCUPLL::CreateLabelWithProxy(QString text, int x, int y, int pointSize, int weight,
                                         QGraphicsProxyWidget **proxy)
{
    return CreateLabelAt(text, x, y, -1, pointSize, weight, proxy);
}

QLabel *VN48MCUPLL::CreateLabelAt(QString text, int x, int y, int z, int pointSize, int weight,
                                  QGraphicsProxyWidget **proxy)
{
    auto *label = new QLabel(text, Home(nextStyled));
    label->setFont(ArialFont(pointSize, weight));
    PutInScene(label, x, y, z, proxy);
    return label;
}

QRadioButton *VN48MCUPLL::CreateRadioButton(int x, int y)
{
    auto *radio = new QRadioButton(Home(true));
    radio->setStyleSheet(QStringLiteral(
        "QRadioButton{background-color:rgb(222, 235, 246); spacing: 0px; spacing: 0px;}QRadioButton::indicator:"
        "checked {width:12px; height:12px; border-radius:6px; background-color:rgb(0, 176, 240);}QRadioButton::"
        "indicator:unchecked {width:10px; height:10px; border-radius:5px; border: 1px solid rgb(0, 176, 240); }"));
    PutInScene(radio, x, y, -1, nullptr);
    return radio;
}

QLineEdit *VN48MCUPLL::CreateFrequencyBox(int x, int y)
{
    QLineEdit *box = CreateLineEdit(QString(), x, y, 60);
    box->setReadOnly(true);
    box->setFixedHeight(25);
    box->setFixedWidth(80);
    return box;
}

QLineEdit *VN48MCUPLL::CreateLabeledFrequencyBox(QString caption, int x, int y, int pointSize)
{
    CreateLabel(caption, x + 85, y + 3, pointSize, 0);
    return CreateFrequencyBox(x, y);
}

QPushButton *VN48MCUPLL::CreateListButton(int x, int y)
{
    // One icon for all the page's list buttons: each new one would read the image file's header again.
    if (listIcon.isNull())
        listIcon = QIcon(QStringLiteral(":/image/btn_right_slider_hover.png"));
    auto *button = new QPushButton(listIcon, tr("List"), Home(true));
    button->setFont(ArialFont(10, 75));
    button->setStyleSheet(QStringLiteral("border-style: none;"));
    PutInScene(button, x, y, 0, nullptr);
    return button;
}

QDialog *VN48MCUPLL::CreateBusPeripheralList(QStringList names, int x, int y, int spacing, qreal z)
{
    auto *holder = new QDialog(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    holder->setContentsMargins(0, 0, 0, 0);
    auto *outer = new QVBoxLayout(holder);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *group = new QGroupBox;
    auto *list = new QVBoxLayout(group);
    for (const QString &name : names) {
        auto *label = new QLabel(name);
        label->setFont(ArialFont(9, 0));
        list->addWidget(label);
    }
    list->setSpacing(spacing);
    group->setStyleSheet(QLatin1String(PopupStyle));
    outer->addWidget(group);
    QGraphicsProxyWidget *item = scene->addWidget(holder);
    item->setPos(x, y);
    item->setZValue(z);
    return holder;
}

void VN48MCUPLL::SetLabelTextColor(QWidget *widget, QColor color)
{
    if (!widget)
        return;
    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(color, Qt::SolidPattern));
    widget->setPalette(palette);
}

void VN48MCUPLL::SetLineEditTextColor(QWidget *widget, QColor color)
{
    if (!widget)
        return;
    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::Text, QBrush(color, Qt::SolidPattern));
    // A refresh recolours every field: one that has this colour already is left alone.
    const QPalette &now = widget->palette();
    if (widget->testAttribute(Qt::WA_SetPalette) && now.resolve() == palette.resolve()
        && now.brush(QPalette::Active, QPalette::Text) == palette.brush(QPalette::Active, QPalette::Text)
        && now.brush(QPalette::Inactive, QPalette::Text) == palette.brush(QPalette::Inactive, QPalette::Text)
        && now.brush(QPalette::Disabled, QPalette::Text) == palette.brush(QPalette::Disabled, QPalette::Text))
        return;
    widget->setPalette(palette);
}

// A drawing a little wider than the window's view is shown a little smaller, so that the captions
// at its right edge are whole; the height scrolls as before, and a zoom the user chose stays on top.
void VN48MCUPLL::FitDrawingWidth()
{
    const QRectF drawing = scene->sceneRect();
    if (!widthFitted || !view->isVisible() || drawing.width() <= 0)
        return;
    const QSize room = view->maximumViewportSize() - QSize(3, 3);
    double fit = room.width() / drawing.width();
    if (drawing.height() * qMin(fit, 1.0) > room.height())
        fit = (room.width() - view->verticalScrollBar()->sizeHint().width()) / drawing.width();
    view->ShowAtFittedScale(qBound(PinGraphicsView::ReadableScale, fit, 1.0));
}

void VN48MCUPLL::ZoomIn()
{
    view->zoomIn();
}

void VN48MCUPLL::ZoomOut()
{
    view->zoomOut();
}

void VN48MCUPLL::ZoomReset()
{
    // A reset made while the page is hidden (the clock view resets a page it sets up or loads)
    // leaves the fitted first view to its showing; one the user sees ends the fit.
    if (view->isVisible())
        widthFitted = false;
    view->zoomReset();
}

// ---- operations shared by the page classes --------------------------------------------------------

void VN48MCUPLL::ShowHextText(QLineEdit *edit, const QString &text)
{
    if (!edit)
        return;
    const double value = text.toDouble();
    const bool inUse = QString::number(value, 'f', 5) == QString::number(model.hext, 'f', 5);
    QString style = QLatin1String(clockstyle::InputG);
    if (!inUse)
        style.replace(QLatin1String("rgb(152, 251, 152)"), QLatin1String("rgb(255, 255, 225)"));
    SetStyle(edit, style);
    SetLineEditTextColor(edit, WidgetStyles::InputColour(!(value >= 4.0 && value <= 25.0), Qt::black));
}

void VN48MCUPLL::ShowPrefixedNumber(QLineEdit *edit, const QString &text, QChar prefix, int modelValue, int low,
                                    int high)
{
    if (!edit || !edit->isEnabled())
        return;
    QString number = text;
    if (text.startsWith(prefix))
        number = text.mid(1);
    else
        edit->setText(prefix + text); // runs the slot again with the prefixed text
    const int n = number.toInt();
    const bool held = spec && spec->factorsComparedAsText ? number == QString::number(modelValue) : n == modelValue;
    const QString background = held ? QStringLiteral("rgb(255, 255, 255)") : QStringLiteral("rgb(255, 255, 225)");
    SetStyle(edit, QStringLiteral("background: %1; border-style: outset; border-width: 1px; border-color: rgb(0, "
                                  "176, 240);border-radius:1px;padding:1px 2px;;")
                       .arg(background));
    SetLineEditTextColor(edit, WidgetStyles::InputColour(!(n >= low && n <= high), Qt::black));
}

void VN48MCUPLL::SetStyle(QWidget *widget, const QString &sheet)
{
    if (widget)
        WidgetStyles::SetStyleSheetIfChanged(widget, sheet);
}

void VN48MCUPLL::SetRadioLook(QRadioButton *radio, bool blue)
{
    SetStyle(radio, QLatin1String(blue ? clockstyle::RadioBlue : clockstyle::RadioGray));
}

void VN48MCUPLL::SetSelectorEnabled(QWidget *caption, QRadioButton *first, QRadioButton *second, bool enable)
{
    SetRadioLook(first, enable);
    SetRadioLook(second, enable);
    for (QWidget *w : {caption, static_cast<QWidget *>(first), static_cast<QWidget *>(second)})
        if (w)
            w->setEnabled(enable);
}

void VN48MCUPLL::SetPllSourceSelectorEnabled(QWidget *caption, QRadioButton *hextRadio, QRadioButton *hickRadio,
                                             bool enable)
{
    if (enable) {
        SetRadioLook(hextRadio, hextEnabled);
        if (hextRadio)
            hextRadio->setEnabled(hextEnabled);
        SetRadioLook(hickRadio, true);
    } else {
        SetRadioLook(hextRadio, false);
        SetRadioLook(hickRadio, false);
        if (hextRadio)
            hextRadio->setEnabled(false);
    }
    if (caption)
        caption->setEnabled(enable);
    if (hickRadio)
        hickRadio->setEnabled(enable);
}

void VN48MCUPLL::SetHextDivSelectorEnabled(QWidget *caption, QRadioButton *first, QRadioButton *second, bool enable)
{
    SetSelectorEnabled(caption, first, second, enable && hextEnabled);
}

double VN48MCUPLL::GetHickClock(const QRadioButton *usbFromHick, const QRadioButton *sclkFromHick,
                                const QRadioButton *hick48ToSclk, const QRadioButton *sclkFromPll,
                                const QRadioButton *pllFromHick) const
{
    const auto checked = [](const QRadioButton *r) { return r && r->isChecked(); };
    if ((usbEnabled && checked(usbFromHick)) || (checked(sclkFromHick) && checked(hick48ToSclk))
        || (checked(sclkFromPll) && checked(pllFromHick)))
        return 48.0;
    return 8.0;
}

void VN48MCUPLL::UpdateHickState(bool sclkFromHick, QWidget *divCaption, CustomComboBox1 *divCombo,
                                 QWidget *hickCaption, QLineEdit *hickBox)
{
    if (divCaption)
        divCaption->setEnabled(sclkFromHick);
    if (divCombo)
        divCombo->setEnabled(sclkFromHick);
    if (hickCaption)
        hickCaption->setEnabled(true);
    if (hickBox) {
        hickBox->setEnabled(true);
        SetStyle(hickBox, QLatin1String(clockstyle::InputA));
    }
}

QString VN48MCUPLL::GetPllConfigHex() const
{
    const quint32 fr = FrCode(model.pllFr);
    const quint32 word = quint32(model.pllNs) << 6 | quint32(model.pllMs) | fr << 16
                         | quint32(model.pllSource == 0 ? 1 : 0) << 22;
    return QStringLiteral("0x") + QString::number(word, 16).rightJustified(8, QLatin1Char('0'));
}

QString VN48MCUPLL::GetPllCfgText() const
{
    const quint32 fp = model.pllFp >= 2 && model.pllFp <= 30 && model.pllFp % 2 == 0 ? quint32(model.pllFp / 2) : 0;
    quint32 fu = 0;
    const int fuOrder[] = {11, 13, 12, 14, 16, 18, 20};
    for (quint32 code = 0; code < 7; ++code)
        if (fuOrder[code] == model.pllFu)
            fu = code;
    const bool usbFromPll = model.usbEnabled && model.hickToUsb == 0;
    const quint32 word = quint32(model.pllMs) | quint32(model.pllNs) << 6 | fp << 16 | fu << 20
                         | quint32(usbFromPll ? 1 : 0) << 29 | quint32(model.pllSource == 0 ? 1 : 0) << 30;
    return QStringLiteral("0x") + QString::number(word, 16).rightJustified(8, QLatin1Char('0'));
}

QString VN48MCUPLL::GetPllRegisterText() const
{
    const quint32 fr = FrCode(model.pllFr);
    const quint32 word = 0x80000000u | quint32(model.pllNs) << 8 | quint32(model.pllMs) << 4 | fr;
    return QStringLiteral("0x") + QString::number(word, 16).rightJustified(8, QLatin1Char('0'));
}
