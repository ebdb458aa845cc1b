/*
 * Draws a chip package and its pins as items in a graphics scene, shows them in a zoomable view
 * with a search box, and keeps both in step with the pin model. Changes go through the assignment
 * engine, which works on the shared model; the pin items are then refreshed from the model's
 * records, and SendAllConfigedSignals tells the rest of the program. Five parallel lists hold the
 * items of each pin at the same index, so they are filled together and emptied together. A redraw
 * throws the whole scene away, and with it every item pointer, so the display choices that must
 * survive it are kept in members of the widget.
 */
#include "ChipView.h"
#include "services/ForgeResources.h"
#include "widgets/CustomLineEdit1.h"
#include "widgets/MeasuredComboBox.h"
#include "widgets/WidgetStyles.h"

#include "chipdb/ValueHelpers.h"
#include "services/MessageService.h"
#include "pinview/PinGraphicsView.h"
#include "pinview/PinQGraphicsRectItem.h"
#include "pinview/PinQGraphicsTextItem.h"
#include "pinview/PinQGraphicsTextItemConfigedInfo.h"
#include "pinview/PlainTextItem.h"
#include "pinview/QGraphicsRectItemEXT.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSpacerItem>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char *const WidgetStyle =
    "QToolTip{background-color: rgb(153, 217, 234); color:rgb(60, 60, 60); font-size:12px; border: none;}";
const char *const ViewStyle =
    "QGraphicsView{background-color: rgb(255, 255, 255); border: none;}QToolTip{background-color: rgb(153, 217, "
    "234); color:rgb(60, 60, 60); font-size:12px; border: none;}";
// The %1 takes the bar's thickness: a width for the vertical bar, a height for the horizontal one.
// The string therefore has to go through arg() before it is used as a style sheet.
const char *const ScrollBarStyle =
    "QScrollBar{background:rgb(217, 233, 246); %1}QScrollBar::handle{background:rgb(139, 207, 215); border:2px "
    "solid transparent; border-radius:5px;}QScrollBar::handle:hover{background:rgb(139, 207, "
    "215);}QScrollBar::sub-line{background:transparent;}QScrollBar::add-line{background:transparent;}";
const char *const TitleStyle = "background-color: rgb(35, 184, 198); color: white; border-top-left-radius:5px; "
                               "border-top-right-radius:5px;";
const char *const BottomBarStyle = "background-color: rgb(255, 255, 255); border: none;border-bottom-left-radius:7px; "
                                   "border-bottom-right-radius:7px;";
const char *const ToolBarStyle =
    "QToolBar {background-color: rgb(255, 255, 255);color: white; spacing: 30;} QToolTip{background-color: rgb(153, "
    "217, 234); color:rgb(60, 60, 60); font-size:14px; border: none;}QToolButton{width:50px; height:50px; "
    "border-radius:5px;}QToolButton:hover{border: 1px solid rgb(0, 176, 240);}";

const QColor QueryMarkColour(35, 184, 198);

// The first family of a font from the resources, registered once; empty when it is missing.
QString ResourceFontFamily(const QString &path)
{
    // The cache lives as long as the program and keeps failures as well: a font that could not be
    // loaded is stored as an empty family, so later calls return at once and do not try to
    // register it again.
    static QMap<QString, QString> families;
    auto found = families.constFind(path);
    if (found != families.constEnd())
        return found.value();
    QString family;
    const int id = ForgeResources::AddFont(path);
    if (id >= 0) {
        const QStringList list = QFontDatabase::applicationFontFamilies(id);
        if (!list.isEmpty())
            family = list.first();
    }
    families.insert(path, family);
    return family;
}

// The family of the marks on the pins a peripheral page can use.
QString QueryMarkFamily()
{
    return ResourceFontFamily(QStringLiteral(":/image/vn4_point Regular.ttf"));
}

// QFont refuses a pixel size of zero or less, so the size is held at 1 or more: a base size of 2
// less 2 would ask for 0 and gets 1.
QFont ArialPixels(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qMax(1, pixelSize));
    return font;
}

// Serves the item types that carry a public m_pinNum. It returns the first match in list order, or
// null when no item has the number, so callers test the result.
template <typename Item>
Item *FindByPinNum(const QList<Item *> &items, int pinNum)
{
    for (Item *item : items) {
        if (item->m_pinNum == pinNum)
            return item;
    }
    return nullptr;
}

} // namespace

// The engine is built from the member m_model, not the parameter, so m_model has to stay declared
// before m_engine in the class: members are initialised in declaration order, whatever this list
// says.
ChipView::ChipView(DevicePinInfo *model, QWidget *parent)
    : QWidget(parent), m_model(model), m_engine(m_model)
{
    // The window always passes its model; the search words are read from it.
    Q_ASSERT(model);
    setContentsMargins(2, 0, 0, 0);
    setMouseTracking(true);
    setStyleSheet(QLatin1String(WidgetStyle));

    // The package data is copied once. RedrawScene draws from these copies too, so a model that
    // later describes another chip would not change the drawing.
    xPinNum = m_model->xPinNum;
    yPinNum = m_model->yPinNum;
    PinNums = m_model->PinNums;
    MCUName = m_model->MCUName;
    Package = m_model->Package;

    // The scene is filled before the view exists. If its rectangle changes meanwhile, FitPackage
    // is called and returns at its test of m_view.
    NewScene();
    DrawPackage();
    ShowPinNumbers();

    m_view = new PinGraphicsView(this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setScene(m_scene);
    m_view->setTranslateEnabled(true);
    m_view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // A page opening beside the package narrows the view: the package's middle stays in its
    // middle, not its left edge at the view's (the right side and its labels cut off).
    m_view->setResizeAnchor(QGraphicsView::AnchorViewCenter);
    // Size and show events go to the viewport, not to this widget, so the filter is what lets
    // eventFilter refit the package when the room changes.
    m_view->viewport()->installEventFilter(this);
    m_view->setStyleSheet(QLatin1String(ViewStyle));
    m_view->verticalScrollBar()->setStyleSheet(QString::fromLatin1(ScrollBarStyle).arg(QStringLiteral("width: 12px;")));
    m_view->horizontalScrollBar()->setStyleSheet(
        QString::fromLatin1(ScrollBarStyle).arg(QStringLiteral("height: 12px;")));

    m_title = new QLabel(this);
    m_title->setFont(QFont(QStringLiteral("Arial"), 11, 60));
    m_title->setStyleSheet(QLatin1String(TitleStyle));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFixedHeight(25);

    // The bar first and its tool bars and search box built in it: moved into the bar afterwards,
    // each would have its style worked out again.
    auto *bottomBar = new QGroupBox(this);
    bottomBar->setStyleSheet(QLatin1String(BottomBarStyle));
    BuildPackageToolBars(bottomBar);
    BuildSearchBox(bottomBar);

    auto *bottomLayout = new QHBoxLayout(bottomBar);
    bottomLayout->addItem(new QSpacerItem(50, 50, QSizePolicy::Expanding, QSizePolicy::Fixed));
    bottomLayout->addWidget(m_zoomToolBar);
    bottomLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));
    bottomLayout->addWidget(m_searchBox);
    bottomLayout->addWidget(m_searchToolBar);
    bottomLayout->addItem(new QSpacerItem(50, 50, QSizePolicy::Expanding, QSizePolicy::Fixed));

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(m_title);
    mainLayout->addWidget(m_view);
    mainLayout->addWidget(bottomBar);

    // Comes last because it writes to the title and the actions, which have to exist by now; until
    // this call the actions have no text.
    RetranslatePackageView();
}

ChipView::~ChipView()
{
    // The pin items delete their label boxes, which are children of this widget: let them go
    // while this widget is still whole.
    delete m_scene;
}

// Overwrites m_scene without deleting the old scene, so the caller gets rid of that first, as
// RedrawScene does. The connection is made here because it belongs to one scene object and ends
// with it.
void ChipView::NewScene()
{
    m_scene = new QGraphicsScene(this);
    m_scene->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    // A longer label grows the scene: the fitted view takes it in.
    connect(m_scene, &QGraphicsScene::sceneRectChanged, this, &ChipView::FitPackage);
}

// Only watches: the base class returns false, so the viewport still handles its own event after
// the fit.
bool ChipView::eventFilter(QObject *watched, QEvent *event)
{
    if (m_view && watched == m_view->viewport()
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        FitPackage();
    return QWidget::eventFilter(watched, event);
}

// Runs when the viewport is resized or shown, when the scene's rectangle changes and after a
// redraw. The test of the view's scene matters during a redraw: the new scene grows while the view
// does not show it yet, and each growth would otherwise be fitted against the wrong scene.
void ChipView::FitPackage()
{
    // A hidden view has no size of its own to fit to; a turned one is left as it was turned.
    if (!m_view || !m_view->isVisible() || m_view->isTouched() || m_view->scene() != m_scene
        || m_view->transform().m12() != 0)
        return;
    // What the shown items cover now: the scene's own rectangle keeps every place an item ever
    // took, hidden pin numbers take room they do not show, and an empty text shows nothing.
    QRectF drawing;
    // Children are in this list as well as the body, so labels standing outside the body count
    // towards the room needed. The cast gives null for items that are not PlainTextItem, and those
    // count whenever they are visible.
    for (const QGraphicsItem *item : m_scene->items()) {
        const auto *text = qobject_cast<const PlainTextItem *>(item->toGraphicsObject());
        if (item->isVisible() && !(text && text->toPlainText().isEmpty()))
            drawing |= item->sceneBoundingRect();
    }
    // With nothing visible the united rectangle is empty, and the divisions below would have a
    // zero divisor.
    if (drawing.width() <= 0 || drawing.height() <= 0)
        return;
    // The room without scroll bars, less a few pixels for the rounding of fractional edges.
    const QSize room = m_view->maximumViewportSize() - QSize(3, 3);
    // The tighter direction decides. A viewport of 800 by 600 leaves 797 by 597; a drawing of 1000
    // by 900 gives 0.797 and about 0.663, so 0.663 is taken. The upper bound of 1.0 keeps a small
    // package at its natural size instead of blowing it up, and the lower bound stops a large one
    // from shrinking further, so it may then need scrolling.
    const double fit = qMin(room.width() / drawing.width(), room.height() / drawing.height());
    const double scale = qBound(SmallestFittedScale, fit, 1.0);
    if (!qFuzzyCompare(m_view->transform().m11(), scale))
        m_view->setTransform(QTransform::fromScale(scale, scale));
    // Done even when the scale stays the same, since a longer label or a resized view moves the
    // middle without changing the scale.
    m_view->centerOn(drawing.center());
}

void ChipView::BuildPackageToolBars(QWidget *bar)
{
    const QFont actionFont(QStringLiteral("Arial"), 11, 0);
    // Each action is a child of this widget and starts without text; RetranslatePackageView
    // supplies it, so a new action needs a line there too.
    auto makeAction = [&](const char *icon, void (ChipView::*slot)()) {
        auto *action = new QAction(ForgeResources::Icon(QLatin1String(icon)), QString(), this);
        action->setFont(actionFont);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_zoomInAction = makeAction(":/image/icon_zoomin.png", &ChipView::ZoomIn);
    m_zoomResetAction = makeAction(":/image/icon_zoomreset.png", &ChipView::ZoomReset);
    m_zoomOutAction = makeAction(":/image/icon_zoomout.png", &ChipView::ZoomOut);
    m_searchAction = makeAction(":/image/icon-search.png", &ChipView::QueryEditingFinished);
    // Created and connected, but on no tool bar: the package view offers no rotation itself.
    m_rotateClockwiseAction = makeAction(":/image/rotate1.png", &ChipView::Rotated_Clockwise);
    m_rotateAntiClockwiseAction = makeAction(":/image/rotate2.png", &ChipView::Rotated_AnitClockwise);

    m_zoomToolBar = new QToolBar(bar);
    m_zoomToolBar->setStyleSheet(QLatin1String(ToolBarStyle));
    m_zoomToolBar->addAction(m_zoomInAction);
    m_zoomToolBar->addAction(m_zoomResetAction);
    m_zoomToolBar->addAction(m_zoomOutAction);
    m_searchToolBar = new QToolBar(bar);
    m_searchToolBar->setStyleSheet(QLatin1String(ToolBarStyle));
    m_searchToolBar->addAction(m_searchAction);
    // Never shrink a tool bar into its overflow menu; the search box gives way first.
    for (QToolBar *bar : {m_zoomToolBar, m_searchToolBar})
        bar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

// The pointers remain owned by this widget: a caller may place the actions on its own bars but
// must not delete them or keep them longer than the view.
QList<QAction *> ChipView::ToolActions() const
{
    return {m_zoomInAction,  m_zoomOutAction,          m_zoomResetAction,
            m_searchAction, m_rotateClockwiseAction, m_rotateAntiClockwiseAction};
}

void ChipView::BuildSearchBox(QWidget *bar)
{
    m_searchBox = new MeasuredComboBox(bar);
    const QFont searchFont(QStringLiteral("Arial"), 10, 60);
    // Its own line edit first, which makes the box editable: setEditable would make a default
    // line edit, size the styled box around it and drop it again.
    auto *lineEdit = new CustomLineEdit1;
    lineEdit->setFont(searchFont);
    m_searchBox->setLineEdit(lineEdit);
    m_searchBox->setFont(searchFont);
    m_searchBox->setStyleSheet(WidgetStyles::SearchCombo());
    QStringList words = BuildPinSearchList();
    // The sorted order matters beyond looks: RebuildSearchList sorts its new words in the same way
    // and compares the two lists entry by entry.
    std::sort(words.begin(), words.end());
    m_searchBox->addItems(words);
    // The words and their key are the starting state for RebuildSearchList. Without them its first
    // call would refill the box even if nothing had changed.
    m_searchWords = words;
    m_searchWordsKey = m_engine.PinSearchListKey();
    // As many items as words: the box then never adds a typed search text to its list.
    m_searchBox->setMaxCount(words.size());
    // The completer reads the box's own model, so a later refill of the box reaches the
    // completions without another step. Matching anywhere and without regard to case lets "tx"
    // offer a word such as USART1_TX.
    auto *completer = new QCompleter(m_searchBox->model(), this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    m_searchBox->setCompleter(completer);
    // Adding items selects the first one; -1 leaves the box empty until the user picks or types
    // something.
    m_searchBox->setCurrentIndex(-1);
    // Connected after the box is filled, so the set-up itself starts no search. A word picked from
    // the list and a text finished with Return or by leaving the field take separate slots, which
    // treat upper and lower case differently.
    connect(m_searchBox, QOverload<int>::of(&QComboBox::activated), this, &ChipView::QueryActived);
    connect(lineEdit, &QLineEdit::editingFinished, this, &ChipView::QueryEditingFinished);
}

void ChipView::RebuildSearchList()
{
    // Making and sorting the words only to find them the same took a seventh of a pin choice.
    QString key = m_engine.PinSearchListKey();
    if (key == m_searchWordsKey)
        return;
    // Stored before the words are compared: when the key has changed but the words have not, the
    // next call with the same key already stops at the first test.
    m_searchWordsKey = std::move(key);
    QStringList words = BuildPinSearchList();
    std::sort(words.begin(), words.end());
    // Most pin changes change no word (only a label in use is one): refilling the box, its model and
    // its completer then took a quarter of a pin choice.
    if (words == m_searchWords)
        return;
    m_searchWords = words;
    // Refilling the list must not replace what the user typed with its first word.
    const QString typed = m_searchBox->currentText();
    m_searchBox->clear();
    // The room first: the box drops the items beyond its old maximum (a new label's word was lost).
    m_searchBox->setMaxCount(words.size());
    m_searchBox->insertItems(0, words);
    // Filling an empty box selects its first word, and dropping that selection clears the edit
    // text, so the typed text can only be put back after both steps.
    m_searchBox->setCurrentIndex(-1);
    m_searchBox->setEditText(typed);
}

QSize ChipView::GetTextSize(const QString &text, const QFont &font)
{
    return QFontMetrics(font).boundingRect(text).size();
}

// ---------------------------------------------------------------- drawing

void ChipView::DrawPackage()
{
    // A package that cannot be drawn leaves m_body unset and the pin lists empty. The loops over
    // those lists then do nothing, and the Find methods return null.
    m_outline = PackageOutline::ForPackage(Package, PinNums);
    if (!m_outline.IsDrawable())
        return;
    const QSize body = m_outline.BodySize(xPinNum, yPinNum);
    m_bodyWidth = body.width();
    m_bodyHeight = body.height();

    m_body = DrawPackageBody(m_outline.family != PackageOutline::Qfn);
    DrawPinOneMark();
    DrawChipNameTexts();
    DrawLogo();
    const QList<PinPlacement> placements = m_outline.PinPlacements(xPinNum, yPinNum);
    for (const PinPlacement &place : placements)
        AddPinItems(place);
    // Stands after the loop so that the body is handed the complete list of pins. The refresh
    // follows because it needs the name and configuration texts of each pin as well.
    m_body->SetPinItems(m_pinRects);
    RefreshPinDisplay();
}

QGraphicsRectItemEXT *ChipView::DrawPackageBody(bool innerFrame)
{
    // The gradient runs from corner to corner in the body's own coordinates. The inner frame is a
    // child at the same origin and reuses the brush, so its shading continues that of the body
    // without a jump.
    QLinearGradient gradient(0, 0, m_bodyWidth, m_bodyHeight);
    gradient.setColorAt(0, QColor(130, 130, 130));
    gradient.setColorAt(1, QColor(30, 30, 30));

    auto *body = new QGraphicsRectItemEXT;
    body->setRect(0, 0, m_bodyWidth, m_bodyHeight);
    body->setPen(QPen(Qt::black, 1, Qt::SolidLine));
    body->setBrush(gradient);
    // Dragging the body moves the whole package, because the pins, the texts and the marks are its
    // children and their positions are relative to it.
    body->setFlag(QGraphicsItem::ItemIsMovable);
    m_scene->addItem(body);
    if (innerFrame) {
        // Leaves a border of 5 on each side: a body of 200 by 200 gets a frame of 190 by 190
        // starting at 5, 5.
        auto *frame = new QGraphicsRectItem(5, 5, m_bodyWidth - 10, m_bodyHeight - 10, body);
        frame->setPen(QPen(Qt::white, 1));
        frame->setBrush(gradient);
    }
    connect(body, &QGraphicsRectItemEXT::ClickFinished, this, &ChipView::SwitchPinNumDisplay);
    return body;
}

void ChipView::DrawPinOneMark()
{
    auto *mark = new QGraphicsEllipseItem(m_outline.PinOneMarkRect(), m_body);
    mark->setPen(QPen(Qt::black, 1));
    mark->setBrush(QColor(220, 230, 241));
}

void ChipView::DrawChipNameTexts()
{
    const QFont nameFont = ArialPixels(m_outline.nameSizeBase - 2);
    const QSize nameSize = GetTextSize(MCUName, nameFont);
    auto *name = new PlainTextItem(MCUName, m_body);
    name->setFont(nameFont);
    name->setDefaultTextColor(Qt::white);
    // An item's position is its left top corner, so half the text width is taken off the middle: a
    // body 200 wide and a name 60 wide give x = 70. The name stands one text height below the
    // middle and the package text two, which keeps the lines apart.
    name->setPos(m_bodyWidth / 2 - nameSize.width() / 2, m_bodyHeight / 2 + nameSize.height());

    // Joins the package name and the pin count, so "LQFP" with 64 pins reads LQFP64.
    const QString packageText = Package + QString::number(PinNums);
    QFont italic = nameFont;
    italic.setItalic(true);
    const int packageWidth = GetTextSize(packageText, nameFont).width();
    auto *package = new PlainTextItem(packageText, m_body);
    package->setFont(italic);
    package->setDefaultTextColor(Qt::white);
    package->setPos(m_bodyWidth / 2 - packageWidth / 2, m_bodyHeight / 2 + 2 * nameSize.height());
}

void ChipView::DrawLogo()
{
    // The logo is a glyph that this font draws for the letter V. Without the font a plain V would
    // appear on the chip, so nothing is drawn then.
    const QString family = ResourceFontFamily(QStringLiteral(":/image/VN48 Logo.ttf"));
    if (family.isEmpty())
        return;
    QFont font(family);
    font.setPixelSize(m_outline.LogoPixelSize());
    auto *logo = new PlainTextItem(QStringLiteral("V"), m_body);
    logo->setFont(font);
    logo->setDefaultTextColor(Qt::white);
    logo->setPos(m_outline.LogoPos(QSize(m_bodyWidth, m_bodyHeight)));
}

// Appends exactly one item to each of the five lists. RefreshPinDisplay pairs them by index, so
// leaving one out for some pin would shift the texts of the pins after it. Setting m_body as
// parent also brings each item into the scene, so the body has to be in it already.
void ChipView::AddPinItems(const PinPlacement &place)
{
    const QList<MCUPinsBaseInfo> records = GetPinRecordsByNum(place.pinNum);
    const int textPx = m_outline.pinTextPx;

    // Every item takes the slot's number: a pin with no active record yet (one that only a
    // remap setting brings in) can then still be found when the remap gives it records.
    auto *rect = new PinQGraphicsRectItem(m_model->pinItemParam, records, this);
    rect->SetPinNum(place.pinNum);
    rect->setRect(place.pinRect);
    rect->setParentItem(m_body);
    m_pinRects.append(rect);

    PinQGraphicsTextItem *name = CreatePinNameText(records, textPx, place.side);
    name->m_pinNum = place.pinNum;
    name->setPos(place.namePos);
    name->setRotation(place.rotation);
    name->setParentItem(m_body);
    m_pinNameTexts.append(name);

    // The creating method leaves the text empty because the number comes from the slot, not from
    // the records, which may be missing. It is set one pixel larger than the pin name.
    PinQGraphicsTextItem *number = CreatePinNumberText(records, textPx + 1, place.side);
    number->setPlainText(QString::number(place.pinNum));
    number->m_pinNum = place.pinNum;
    number->setDefaultTextColor(Qt::white);
    number->setPos(place.numberPos);
    number->setRotation(place.rotation);
    number->setParentItem(m_body);
    m_pinNumberTexts.append(number);

    // Starts without text and so shows nothing; ReceiveQueryIPSignal later gives it a dot, a
    // colour and a font. It is not rotated like the other texts, as a dot needs no reading
    // direction.
    PinQGraphicsTextItem *mark = CreatePinQueryMark(records, place.side);
    mark->m_pinNum = place.pinNum;
    mark->setPos(place.markPos);
    mark->setParentItem(m_body);
    m_queryMarks.append(mark);

    PinQGraphicsTextItemConfigedInfo *configed = CreatePinConfigedInfoText(records, textPx, place.side);
    configed->m_pinNum = place.pinNum;
    // Only a first position: for a pin with records, PlacePinConfigedInfo moves the text once its
    // width is known.
    configed->setPos(place.configedPos);
    configed->setRotation(place.rotation);
    configed->setParentItem(m_body);
    m_configedTexts.append(configed);
}

// One font object per size: the texts of all pins then share its looked-up font engine.
QFont ChipView::PinFont(int pixelSize)
{
    auto found = m_pinFonts.constFind(pixelSize);
    if (found == m_pinFonts.constEnd())
        found = m_pinFonts.insert(pixelSize, ArialPixels(pixelSize));
    return found.value();
}

// The font goes first: the text is then laid out once.
PinQGraphicsTextItem *ChipView::CreatePinNameText(const QList<MCUPinsBaseInfo> &records, int pixelSize, int side)
{
    auto *item = new PinQGraphicsTextItem(records, side);
    item->setFont(PinFont(pixelSize));
    item->setPlainText(PinAssignmentEngine::PinNameText(records));
    return item;
}

PinQGraphicsTextItem *ChipView::CreatePinNumberText(const QList<MCUPinsBaseInfo> &records, int pixelSize, int side)
{
    auto *item = new PinQGraphicsTextItem(records, side);
    item->setFont(PinFont(pixelSize));
    return item;
}

PinQGraphicsTextItem *ChipView::CreatePinQueryMark(const QList<MCUPinsBaseInfo> &records, int side)
{
    return new PinQGraphicsTextItem(records, side);
}

PinQGraphicsTextItemConfigedInfo *ChipView::CreatePinConfigedInfoText(const QList<MCUPinsBaseInfo> &records,
                                                                      int pixelSize, int side)
{
    auto *item = new PinQGraphicsTextItemConfigedInfo(records, side);
    item->SetTextFont(PinFont(pixelSize));
    // The first signal only puts the text into the search box; the second also runs the search
    // with it.
    connect(item, &PinQGraphicsTextItemConfigedInfo::sendConfigedSignalInfo, this, &ChipView::SetQueryInfo);
    connect(item, &PinQGraphicsTextItemConfigedInfo::sendConfigedSignalInfoQueryImmediately, this,
            &ChipView::SetImmediatelyQueryInfo);
    return item;
}

void ChipView::ShowPinNumbers()
{
    // New items are visible by default, so this has to follow each DrawPackage, or hidden numbers
    // would come back after a redraw.
    for (PinQGraphicsTextItem *number : qAsConst(m_pinNumberTexts))
        number->setVisible(pinNumberDisplay);
}

// Has its own loop because a pin rectangle gives its number through PinNum(), while FindByPinNum
// reads a member.
PinQGraphicsRectItem *ChipView::FindPinRectItem(int pinNum) const
{
    for (PinQGraphicsRectItem *item : m_pinRects) {
        if (item->PinNum() == pinNum)
            return item;
    }
    return nullptr;
}

PinQGraphicsTextItem *ChipView::FindPinNameTextItem(int pinNum) const
{
    return FindByPinNum(m_pinNameTexts, pinNum);
}

PinQGraphicsTextItemConfigedInfo *ChipView::FindPinConfigedInfoItem(int pinNum) const
{
    return FindByPinNum(m_configedTexts, pinNum);
}

PinQGraphicsTextItem *ChipView::FindPinNumberTextItem(int pinNum) const
{
    return FindByPinNum(m_pinNumberTexts, pinNum);
}

PinQGraphicsTextItem *ChipView::FindPinQueryMarkItem(int pinNum) const
{
    return FindByPinNum(m_queryMarks, pinNum);
}

// ---------------------------------------------------------------- display refresh

void ChipView::RefreshPinDisplay()
{
    // The engine goes first: the records read in the loop below must already hold the refreshed
    // state.
    m_engine.RefreshPinModel();
    // The items of one pin stand at one index in each list.
    for (int i = 0; i < m_pinRects.size(); ++i) {
        PinQGraphicsRectItem *item = m_pinRects.at(i);
        const QList<MCUPinsBaseInfo> records = GetPinRecordsByNum(item->PinNum());
        // The rectangle is updated even without records, so that it can show the pin as having
        // none. The steps after it need at least one record; SetConfiguredTextPins has emptied the
        // configuration text of a pin that lost its last one.
        item->UpdatePinItem(records);
        if (records.isEmpty())
            continue;
        if (i < m_configedTexts.size() && i < m_pinNameTexts.size())
            PlacePinConfigedInfo(item, m_pinNameTexts.at(i), m_configedTexts.at(i), records);
        if (i < m_pinNameTexts.size())
            UpdatePinNameColor(m_pinNameTexts.at(i), records);
    }
}

void ChipView::RefreshPinItems()
{
    // Free functions hold no I/O mode but a GPIO function's own, as every path that frees them.
    for (MCUPinsBaseInfo &pin : m_model->pinsList) {
        // Records without NotRemapped do not take part at the moment and keep their functions as
        // they are.
        if (!pin.NotRemapped)
            continue;
        for (PinFunctionInfo &function : pin.FunctionList) {
            if (function.State == 0)
                PinAssignmentEngine::FreeFunction(function);
        }
    }
    RefreshPinDisplay();
}

void ChipView::PlacePinConfigedInfo(PinQGraphicsRectItem *rect, PinQGraphicsTextItem *name,
                                    PinQGraphicsTextItemConfigedInfo *configed, const QList<MCUPinsBaseInfo> &records)
{
    // The text goes in before anything is measured, because textWidth below has to be that of the
    // new text.
    configed->SetText(PinAssignmentEngine::ComposePinConfigedInfo(records));
    // The label is placed from the pin name's position. Both are children of the body and share
    // its coordinates, so the sum holds wherever the package has been dragged; the rectangle gives
    // only its size.
    const int nx = static_cast<int>(name->pos().x());
    const int ny = static_cast<int>(name->pos().y());
    const int rectWidth = static_cast<int>(rect->boundingRect().width());
    const int rectHeight = static_cast<int>(rect->boundingRect().height());
    const int textWidth = static_cast<int>(configed->boundingRect().width());
    switch (configed->m_side) {
    case PinSideLeft:
        // On the left the text has to end before the pin, so its own width is taken off: a name at
        // x = 100 and a label 60 wide give 30, and the label ends at 90, 10 short of the name. On
        // the other sides the label's width plays no part.
        configed->setPos(nx - textWidth - 10, ny);
        break;
    case PinSideBottom:
        configed->setPos(nx, ny + rectHeight + 10);
        break;
    case PinSideRight:
        configed->setPos(nx + rectWidth + 10, ny);
        break;
    default:
        // Takes in the top side and any value not named above. With the name at y = 200 and a
        // rectangle 40 high the label goes to 148.
        configed->setPos(nx, ny - rectHeight - 12);
        break;
    }
}

void ChipView::UpdatePinNameColor(PinQGraphicsTextItem *name, const QList<MCUPinsBaseInfo> &records)
{
    // One state is worked out from all records of the pin, because they share one name text.
    // States 0 and 1 give black, 2 and above white.
    const int state = PinAssignmentEngine::EffectivePinState(records);
    name->setDefaultTextColor(state >= 2 ? Qt::white : Qt::black);
}

void ChipView::RefreshAllConfigedSignals()
{
    // Changes nothing in the model; it only sends the current state again, with an empty name
    // because no single peripheral caused it.
    emit SendAllConfigedSignals(m_model, true, QString());
}

void ChipView::RetranslatePackageView()
{
    m_title->setText(tr("Pin layout"));
    m_zoomInAction->setText(tr("Zoom in"));
    m_zoomOutAction->setText(tr("Zoom out"));
    m_zoomResetAction->setText(tr("Zoom Reset"));
    m_searchAction->setText(tr("Search"));
    m_rotateClockwiseAction->setText(tr("Clockwise rotate"));
    m_rotateAntiClockwiseAction->setText(tr("Anti-clockwise rotate"));
    for (PinQGraphicsRectItem *item : qAsConst(m_pinRects))
        item->RetranslatePinItem();
}

// ---------------------------------------------------------------- own slots

void ChipView::CloseLabelDialogs()
{
    // The label boxes are widgets on top of the view, not scene items, so they do not follow a
    // change of scale and would stay behind while their pins move.
    for (PinQGraphicsRectItem *item : qAsConst(m_pinRects))
        item->CloseLabelDialog();
}

void ChipView::ZoomIn()
{
    m_view->zoomIn();
    CloseLabelDialogs();
}

void ChipView::ZoomOut()
{
    m_view->zoomOut();
    CloseLabelDialogs();
}

void ChipView::ZoomReset()
{
    // The dialogs are closed while the pin items still exist, since RedrawScene deletes them. The
    // new marks start empty, so the last peripheral query is run again at the end.
    m_view->zoomReset();
    CloseLabelDialogs();
    RedrawScene();
    ReceiveQueryIPSignal(lastQueryIPName);
}

void ChipView::Rotated_Clockwise()
{
    // A quarter turn leaves a value other than zero in m12 of the transform, and FitPackage then
    // no longer changes the scale or the centre.
    m_view->rotate(90);
}

void ChipView::Rotated_AnitClockwise()
{
    m_view->rotate(-90);
}

void ChipView::RedrawScene()
{
    // Clearing deletes the items, so every pointer in the lists is dead from here on. The lists
    // have to be emptied before DrawPackage appends to them, or the Find methods would meet the
    // dead items first.
    m_scene->clear();
    m_pinRects.clear();
    m_pinNameTexts.clear();
    m_pinNumberTexts.clear();
    m_configedTexts.clear();
    m_queryMarks.clear();
    m_body = nullptr;
    // A scene that is deleted detaches itself from its views, so the view shows no scene until the
    // new one is set below.
    delete m_scene;
    NewScene();
    DrawPackage();
    ShowPinNumbers();
    // Set only after drawing, which keeps the fits triggered by the growing scene from touching
    // the view; the one fit that counts follows.
    m_view->setScene(m_scene);
    FitPackage();
}

void ChipView::SwitchPinNumDisplay()
{
    // The choice is kept in the widget, not in the items, so a redraw brings the numbers back as
    // the user left them.
    pinNumberDisplay = !pinNumberDisplay;
    ShowPinNumbers();
}

void ChipView::mousePressEvent(QMouseEvent *event)
{
    ClearPinHighlights();
    QWidget::mousePressEvent(event);
}

void ChipView::mouseMoveEvent(QMouseEvent *event)
{
    // An ignored move is passed on to the parent widget, which would not see it if it were
    // accepted here.
    event->ignore();
}

// ---------------------------------------------------------------- pin changes

void ChipView::ReciveIPPinSignals(QList<ModeSignal> ipAllPinSignals, QList<ModeSignal> ipValidPinSignals,
                                  bool updateControlFlag, QString sendIPName)
{
    ClearPinHighlights();
    // No valid signals means that the peripheral gives up its pins, so the call turns into a
    // clearing of all its signals. That path refreshes and sends the signal itself, hence the
    // return.
    if (ipValidPinSignals.isEmpty()) {
        ReciveClearIPPinSignals(ipAllPinSignals, updateControlFlag, sendIPName);
        return;
    }
    // The order matters to receivers: the model is changed and the display refreshed before the
    // signal goes out, so whoever handles it reads the finished state.
    m_engine.ReciveIPPinSignals(ipAllPinSignals, ipValidPinSignals, sendIPName);
    RefreshPinDisplay();
    emit SendAllConfigedSignals(m_model, updateControlFlag, sendIPName);
}

void ChipView::ReciveClearIPPinSignals(QList<ModeSignal> ipAllPinSignals, bool updateControlFlag, QString sendIPName)
{
    ClearPinHighlights();
    m_engine.ReciveClearIPPinSignals(ipAllPinSignals);
    RefreshPinDisplay();
    emit SendAllConfigedSignals(m_model, updateControlFlag, sendIPName);
}

void ChipView::AllConfigReset()
{
    // Both remaps are switched off before the reset, so that it works on the records that hold
    // without a remap and the items already have those records.
    ApplyPinRemap(false);
    ApplyPinRemap1(false);
    m_engine.AllConfigReset();
    RefreshPinDisplay();
    emit SendAllConfigedSignals(m_model, false, QString());
}

void ChipView::ReceivePinRemapFlag(bool remap)
{
    ApplyPinRemap(remap);
    emit SendAllConfigedSignals(m_model, true, QString());
}

void ChipView::ReceivePinRemapFlag1(bool remap)
{
    ApplyPinRemap1(remap);
    emit SendAllConfigedSignals(m_model, true, QString());
}

void ChipView::ApplyPinRemap(bool remap)
{
    // Sends no SendAllConfigedSignals itself. ReceivePinRemapFlag adds it, while AllConfigReset
    // calls both remap methods and sends a single one at the end.
    RefreshRemappedPins(m_engine.ApplyPinRemap(remap));
}

void ChipView::ApplyPinRemap1(bool remap)
{
    RefreshRemappedPins(m_engine.ApplyPinRemap1(remap));
}

// The items of the exchanged pins take their new records; then the search words and the
// display follow. Besides the pins of the remap records, any pin whose active records changed
// is exchanged too: a pin listed only without remap has none left when the remap is on.
void ChipView::RefreshRemappedPins(const QList<int> &pinNums)
{
    // The comparison uses pin names only, in their order. A pin whose item holds one record and
    // for which the model now gives none differs, and so counts as exchanged; a difference only in
    // a record's functions does not show here.
    auto names = [](const QList<MCUPinsBaseInfo> &records) {
        QStringList list;
        for (const MCUPinsBaseInfo &record : records)
            list.append(record.PinName);
        return list;
    };
    // Starts from the engine's list and adds to it; the contains() test keeps a pin from being
    // listed twice and its menus from being rebuilt twice.
    QList<int> exchanged = pinNums;
    for (PinQGraphicsRectItem *item : qAsConst(m_pinRects)) {
        if (!exchanged.contains(item->PinNum()) &&
            names(item->Records()) != names(GetPinRecordsByNum(item->PinNum())))
            exchanged.append(item->PinNum());
    }
    for (int pinNum : qAsConst(exchanged)) {
        const QList<MCUPinsBaseInfo> records = GetPinRecordsByNum(pinNum);
        RefreshRemappedPinItems(pinNum, records);
        RefreshRemappedPinMarks(pinNum, records);
    }
    // Both steps come once after the loop, since each works over all pins and would otherwise be
    // repeated for every exchanged one.
    RebuildSearchList();
    RefreshPinDisplay();
}

void ChipView::RefreshRemappedPinItems(int pinNum, const QList<MCUPinsBaseInfo> &records)
{
    if (PinQGraphicsRectItem *item = FindPinRectItem(pinNum))
        item->RebuildMenus(records);
    SetPinNameText(pinNum, records);
    SetConfiguredTextPins(pinNum, records);
}

void ChipView::RefreshRemappedPinMarks(int pinNum, const QList<MCUPinsBaseInfo> &records)
{
    if (PinQGraphicsTextItem *mark = FindPinQueryMarkItem(pinNum))
        mark->SetPins(records);
    // The query judges a mark by the records stored in it, so it can only be run again after
    // SetPins; otherwise the dot would still follow the old records.
    ReceiveQueryIPSignal(lastQueryIPName);
}

void ChipView::SetPinNameText(int pinNum, const QList<MCUPinsBaseInfo> &records)
{
    if (PinQGraphicsTextItem *name = FindPinNameTextItem(pinNum)) {
        name->SetPins(records);
        name->setPlainText(PinAssignmentEngine::PinNameText(records));
    }
}

void ChipView::SetConfiguredTextPins(int pinNum, const QList<MCUPinsBaseInfo> &records)
{
    if (PinQGraphicsTextItemConfigedInfo *configed = FindPinConfigedInfoItem(pinNum)) {
        configed->SetPins(records);
        if (records.isEmpty())
            configed->SetText(QString()); // the display refresh passes over a pin without records
    }
}

void ChipView::UpdatePinConfigInfoSlot(QList<MCUPinsBaseInfo> pinBaseInfoList)
{
    m_engine.UpdatePinConfigInfoSlot(pinBaseInfoList);
    RefreshPinDisplay();
    RebuildSearchList();
    emit SendAllConfigedSignals(m_model, true, QString());
    // Only the blinking ends here. ClearPinHighlights would also close the label dialogs, which
    // this path leaves open.
    for (PinQGraphicsRectItem *item : qAsConst(m_pinRects))
        item->StopBlink();
}

void ChipView::UpdatePinConfigInfoUserLabel(MCUPinsBaseInfo pinBaseInfo)
{
    m_engine.UpdatePinConfigInfoUserLabel(pinBaseInfo);
    RefreshPinDisplay();
    RebuildSearchList();
    // The fixed word stands where other callers send a peripheral name, so a receiver can tell a
    // change of label from a change of signals.
    emit SendAllConfigedSignals(m_model, true, QStringLiteral("UserLabel"));
}

// Answers whether a signal may be put on a pin without splitting its group; true means it may.
// Signals outside any group pass at once.
bool ChipView::CheckSignalGroupSwitch(const QString &signal, const QString &pinName) const
{
    if (!m_engine.IsGroupSignal(signal))
        return true;
    // Looks for the same signal on other pins. With SPI1_SCK in use on PA5 and PB3 asked for, the
    // move is refused if no group can be chosen for SPI1_SCK on PB3; if one can, the group can
    // move as a whole.
    for (const MCUPinsBaseInfo &pin : m_model->pinsList) {
        if (!pin.NotRemapped || IsSameSignal(pin.PinName, pinName))
            continue;
        for (const PinFunctionInfo &function : pin.FunctionList) {
            if (function.Func != signal)
                continue;
            if (function.State > 0 && m_engine.ChooseSignalGroup(signal, pinName).SignalList.isEmpty())
                return false;
            // The first function with this name settles the matter for the pin; the scan goes on
            // with the next record.
            break;
        }
    }
    // Placed where no group fits, it would stand apart from its peripheral's signals in use.
    if (!m_engine.ChooseSignalGroup(signal, pinName).SignalList.isEmpty())
        return true;
    // Reached only when no group fits the pin. Any signal in use from a group containing this one
    // then speaks against the move, unless it sits on this very pin. With no such use there is
    // nothing to be separated from, and the answer is true.
    for (const PinSignalGroup &group : m_engine.GetGroupsWithSignal(signal)) {
        for (const GroupSignalUse &use : m_engine.GetGroupSignalUses(group)) {
            if (!IsSameSignal(use.PinName, pinName))
                return false;
        }
    }
    return true;
}

// Asks before a change that would take signals off other pins and returns true at once when there
// are none. It applies nothing itself: the caller goes on only when the answer is true.
bool ChipView::ConfirmPinChanges(const QList<MCUPinsBaseInfo> &records)
{
    const QList<PinFunctionChange> cleared = m_engine.FunctionsClearedBy(records);
    if (cleared.isEmpty())
        return true;
    QStringList lines;
    // Each line names the signal and the pin it would lose, for example "USART1_TX on PA9".
    for (const PinFunctionChange &change : cleared)
        lines.append(tr("%1 on %2").arg(change.signal, change.fromPin));
    const QString text = tr("Moving the signal group to its new pins clears:\n%1\n\nContinue?")
                             .arg(lines.join(QLatin1Char('\n')));
    // Only an explicit Yes counts; any other result is handled as a No.
    const bool yes = MessageService::instance().ask(nullptr, MessageService::Kind::Question, tr("Question"), text,
                                                    {{QMessageBox::Yes, tr("Yes")}, {QMessageBox::No, tr("No")}})
                     == QMessageBox::Yes;
    if (!yes)
        RefreshPinDisplay();   // the menus show the model again
    return yes;
}

void ChipView::ReceiveSignalPinNameChange(QString pinName, QString signalName)
{
    // Each item is offered the change until one reports that it took it. If none does, no
    // selection is made, and only the blinking is stopped below.
    for (PinQGraphicsRectItem *item : qAsConst(m_pinRects)) {
        if (item->SelectSignalOnPin(pinName, signalName))
            break;
    }
    for (PinQGraphicsRectItem *item : qAsConst(m_pinRects))
        item->StopBlink();
}

void ChipView::ReceiveGPIOSignalsUserLabelChange(QString pinName, QString pinSignal, QString userLabel)
{
    Q_UNUSED(pinSignal) // the label belongs to the pin, whatever signal the table row shows
    ClearPinHighlights();
    // Writes the label straight into the model and, unlike UpdatePinConfigInfoUserLabel, sends no
    // SendAllConfigedSignals. The search words follow because a label in use is one of them.
    m_model->SetUserLabel(pinName, userLabel);
    RefreshPinDisplay();
    RebuildSearchList();
}

// ---------------------------------------------------------------- search and queries

void ChipView::ClearPinHighlights()
{
    for (PinQGraphicsRectItem *item : qAsConst(m_pinRects)) {
        item->StopBlink();
        item->CloseLabelDialog();
    }
}

void ChipView::QueryPins(const QString &text)
{
    bool found = false;
    // The call has to stand before "|| found". The other way round, the first hit would cut the
    // expression short and the remaining pins would never be searched.
    for (PinQGraphicsRectItem *item : qAsConst(m_pinRects))
        found = item->QueryExact(text) || found;
    // The wider search is a fallback: once an exact match for PA1 is reported, PA10 is not brought
    // up as well.
    if (found)
        return;
    for (PinQGraphicsRectItem *item : qAsConst(m_pinRects))
        item->QueryContains(text);
}

void ChipView::QueryEditingFinished()
{
    // Typed text is raised to upper case, so "pa9" is searched as PA9.
    QueryPins(m_searchBox->currentText().toUpper());
}

void ChipView::QueryActived(int)
{
    // A word from the list is searched exactly as it stands, so a user label with small letters
    // keeps its spelling.
    QueryPins(m_searchBox->currentText());
}

void ChipView::ShowQueryText(const QString &queryInfo)
{
    // setText moves the cursor to the end and drops the selection and the undo history even if the
    // text is the same, so an equal text is left alone.
    if (m_searchBox->lineEdit()->text() != queryInfo)
        m_searchBox->lineEdit()->setText(queryInfo);
}

void ChipView::SetImmediatelyQueryInfo(QString queryInfo, int pinNum)
{
    ShowQueryText(queryInfo);
    // Setting the text from code does not raise editingFinished, so the search has to be started
    // by hand. It runs before the signal is sent.
    QueryEditingFinished();
    emit SendPinCurrentSignal(queryInfo, pinNum);
}

void ChipView::SetQueryInfo(QString queryInfo, int pinNum)
{
    ShowQueryText(queryInfo);
    emit SendPinCurrentSignal(queryInfo, pinNum);
}

void ChipView::ReceiveGPIOQuerySignals(QString pinName, QString pinSignal)
{
    // The two names decide what happens: both empty removes the highlights, a signal alone
    // searches all pins for it, and a given pin name leads to the highlighting below, whether or
    // not a signal comes with it.
    if (pinName.isEmpty() && pinSignal.isEmpty()) {
        ClearPinHighlights();
        return;
    }
    if (pinName.isEmpty()) {
        QueryPins(pinSignal);
        return;
    }
    for (PinQGraphicsRectItem *item : qAsConst(m_pinRects))
        item->HighlightPinSignal(pinName, pinSignal);
}

void ChipView::PrepareQueryMarkFont()
{
    // The result is dropped on purpose: the call fills the font cache, so the first query does not
    // have to register the font while the user waits.
    QueryMarkFamily();
}

void ChipView::ReceiveQueryIPSignal(QString IPName)
{
    // Stored before any test, so an empty name is remembered too. The repeated query after a
    // redraw or a remap then keeps the marks cleared instead of bringing back an older peripheral.
    lastQueryIPName = IPName;
    auto clearMarks = [this]() {
        for (PinQGraphicsTextItem *mark : qAsConst(m_queryMarks))
            mark->setPlainText(QString());
    };
    if (IPName.trimmed().isEmpty()) {
        clearMarks();
        return;
    }
    const QString family = QueryMarkFamily();
    // Turns the peripheral's name into the beginning of its signal names. Any name containing XMC
    // ends as "XMC_" and any containing IRTMR as "IR_"; other names are kept.
    QString prefix = IPName;
    if (prefix.contains(QLatin1String("XMC")))
        prefix = QStringLiteral("XMC");
    else if (prefix.contains(QLatin1String("IRTMR")))
        prefix = QStringLiteral("IR");
    if (prefix.contains(QLatin1String("GPIO"))) {
        clearMarks();
        return;
    }
    // The underscore closes the name: "TMR1_" matches TMR1_CH1 but not TMR10_CH1, which a bare
    // "TMR1" would also take in. EXINT stays bare, so anything beginning with it matches.
    if (prefix != QLatin1String("EXINT"))
        prefix += QLatin1Char('_');

    for (PinQGraphicsTextItem *mark : qAsConst(m_queryMarks)) {
        // One function with the prefix in any of the pin's records is enough for a dot.
        bool offers = false;
        for (const MCUPinsBaseInfo &record : qAsConst(mark->m_pinInfoList)) {
            for (const PinFunctionInfo &function : record.FunctionList)
                offers = offers || function.Func.startsWith(prefix);
        }
        // Emptying the others is needed because the marks are reused: a dot from the previous
        // query would otherwise remain.
        if (!offers) {
            mark->setPlainText(QString());
            continue;
        }
        // A round point; the shipped point font draws it as a dot.
        mark->setPlainText(QString(QChar(0x25CF)));
        mark->setDefaultTextColor(QueryMarkColour);
        mark->setTextWidth(mark->boundingRect().width());
        QFont font(family);
        font.setPixelSize(15);
        mark->setFont(font);
    }
}
