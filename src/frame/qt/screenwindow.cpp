#include "screenwindow.h"

#include "frame/screen.h"
#include "widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTime>

#include <algorithm>

namespace {

int px(int twips)
{
    return (twips + ScreenWindow::kTwipsPerPixel / 2) / ScreenWindow::kTwipsPerPixel;
}

QRect pixels(const Rect &r)
{
    return {px(r.left), px(r.top), px(r.width), px(r.height)};
}

std::optional<QColor> qcolor(const Colour &c)
{
    switch (c.kind) {
    case Colour::Kind::Default:
        return std::nullopt;
    case Colour::Kind::WindowBackground:
        return QApplication::palette().color(QPalette::Base);
    case Colour::Kind::WindowText:
        return QApplication::palette().color(QPalette::Text);
    case Colour::Kind::Rgb:
        return QColor::fromRgb(QRgb(0xff000000u | c.value));
    }
    return std::nullopt;
}

QFont qfont(const Font &f)
{
    QFont font(f.family);
    font.setPointSizeF(f.points);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

Qt::Alignment qalign(Align a)
{
    switch (a) {
    case Align::Left:
        return Qt::AlignLeft;
    case Align::Center:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// The client area: the screen's background picture, scaled to fill, or plain white.
class ClientArea : public QWidget {
public:
    ClientArea(const QString &background, QWidget *parent) : QWidget(parent)
    {
        if (!background.isEmpty())
            picture_.load(background);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (picture_.isNull())
            painter.fillRect(rect(), Qt::white);
        else
            painter.drawPixmap(rect(), picture_);
    }

private:
    QPixmap picture_;
};

// A palette with the control's colours in the given roles; fore stays the same when the widget is disabled.
QPalette coloured(const Control &c, QPalette::ColorRole backRole, QPalette::ColorRole foreRole)
{
    QPalette palette = QApplication::palette();
    if (const std::optional<QColor> back = qcolor(c.back))
        palette.setColor(backRole, *back);
    if (const std::optional<QColor> fore = qcolor(c.fore)) {
        palette.setColor(foreRole, *fore);
        palette.setColor(QPalette::Disabled, foreRole, *fore);
    }
    return palette;
}

// Everything a widget shows of its control besides its text and flags, built whole before it is compared
// with the widget: setting a palette or font repaints the widget, so each is set at most once a pass.
struct Look {
    const QPalette *palette = nullptr; // none: the widget keeps the application's
    bool autoFill = false;
    // A label's, button's or box's font fitted to its text (kept by its TextFit until the text changes);
    // for the others only when the control's font changed since the last pass.
    std::optional<QFont> font;
};

void apply(QWidget *widget, const Look &look)
{
    if (look.palette != nullptr && widget->palette() != *look.palette)
        widget->setPalette(*look.palette);
    if (widget->autoFillBackground() != look.autoFill)
        widget->setAutoFillBackground(look.autoFill);
    if (look.font && widget->font() != *look.font)
        widget->setFont(*look.font);
}

} // namespace

static void initPictures()
{
    Q_INIT_RESOURCE(pictures);
}

ScreenWindow::ScreenWindow(Screen &screen, QWidget *parent) : QMainWindow(parent), screen_(screen)
{
    initPictures(); // the pictures live in a static library
    setObjectName(screen.name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    client_ = new ClientArea(screen.background, this);
    client_->setObjectName(screen.name + QStringLiteral("_client"));
    client_->setFixedSize(px(screen.clientWidth), px(screen.clientHeight));
    setCentralWidget(client_);
    buildMenu();
    build();
    sync();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    clock_.setSingleShot(true);
    clock_.setTimerType(Qt::PreciseTimer);
    connect(&clock_, &QTimer::timeout, this, &ScreenWindow::tick);
    clock_.start(1000 - QTime::currentTime().msec() + 5);
}

ScreenWindow::~ScreenWindow() = default;

void ScreenWindow::addMenuEntries(QMenu *menu, std::vector<MenuEntry> &entries)
{
    for (MenuEntry &e : entries) {
        // A blank entry is real but shows no caption; a few blanks give it room on the bar.
        const QString text = e.caption.isEmpty() ? QStringLiteral("   ") : e.caption;
        if (!e.children.empty()) {
            QMenu *sub = menu != nullptr ? menu->addMenu(text) : menuBar()->addMenu(text);
            sub->setObjectName(e.name + QStringLiteral("_menu"));
            sub->menuAction()->setObjectName(e.name);
            addMenuEntries(sub, e.children);
            continue;
        }
        QAction *action = menu != nullptr ? menu->addAction(text) : menuBar()->addAction(text);
        action->setObjectName(e.name);
        MenuEntry *entry = &e;
        connect(action, &QAction::triggered, this, [this, entry] { handle(entry->onClick); });
    }
}

void ScreenWindow::buildMenu()
{
    addMenuEntries(nullptr, screen_.menuBar);
}

void ScreenWindow::build()
{
    std::vector<std::pair<int, QWidget *>> tabbed;
    for (Control *c : screen_.controls()) {
        QWidget *w = nullptr;
        Kind kind = Kind::Label;
        if (auto *label = dynamic_cast<Label *>(c)) {
            auto *l = new QLabel(client_);
            l->setWordWrap(label->wordWrap);
            l->setAlignment(qalign(label->align) | Qt::AlignTop);
            w = l;
        } else if (auto *box = dynamic_cast<TextBox *>(c)) {
            const std::size_t index = bound_.size();
            auto *edit =
                new CellEdit(*box, {[this, index] { syncOne(bound_[index]); }, [this] { sync(); }}, client_);
            edit->setAlignment(qalign(box->align) | Qt::AlignVCenter);
            edit->setTextMargins(0, 0, 0, 0);
            edit->setMaxLength(std::numeric_limits<int>::max()); // a box holds its whole text, however long
            edit->setContextMenuPolicy(Qt::DefaultContextMenu);
            w = edit;
            kind = Kind::Box;
        } else if (auto *list = dynamic_cast<ComboBox *>(c)) {
            auto *pick = new PickList(*list, client_);
            connect(pick, &QComboBox::activated, this, [this, list](int i) {
                if (i < 0 || i >= list->items.size())
                    return;
                list->text = list->items[i];
                handle(list->onClick);
            });
            w = pick;
            kind = Kind::List;
        } else if (auto *button = dynamic_cast<Button *>(c)) {
            auto *b = new QPushButton(client_);
            b->setAutoDefault(false);
            connect(b, &QPushButton::clicked, this, [this, button] { handle(button->onClick); });
            w = b;
            kind = Kind::Button;
        } else if (auto *picture = dynamic_cast<Picture *>(c)) {
            auto *p = new QLabel(client_);
            p->setPixmap(QPixmap(picture->resource));
            p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = p;
            kind = Kind::Picture;
        }
        if (w == nullptr)
            continue;
        w->setObjectName(c->objectName());
        w->setGeometry(pixels(c->geometry));
        if (!c->toolTip.isEmpty())
            w->setToolTip(c->toolTip);
        if (c->tabIndex >= 0)
            tabbed.emplace_back(c->tabIndex, w);
        else if (!dynamic_cast<Label *>(c) && !dynamic_cast<Picture *>(c))
            w->setFocusPolicy(Qt::ClickFocus);
        bound_.push_back({c, w, kind, std::nullopt, {}});
    }
    fitWithinShownParts();
    std::stable_sort(tabbed.begin(), tabbed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabbed.size(); ++i)
        QWidget::setTabOrder(tabbed[i - 1].second, tabbed[i].second);
}

void ScreenWindow::fitWithinShownParts()
{
    std::vector<QRect> boxes;
    std::vector<bool> covers;
    for (const Bound &b : bound_) {
        boxes.push_back(b.widget->geometry());
        covers.push_back(b.kind != Kind::Label && b.kind != Kind::Picture);
    }
    const std::vector<QRect> parts = visibleParts(client_->size(), boxes, covers);
    for (std::size_t i = 0; i < bound_.size(); ++i) {
        Bound &b = bound_[i];
        const QRect shown = parts[i].translated(-b.widget->pos());
        alignWithin(b.widget, shown);
        b.fit = TextFit(shown);
    }
}

namespace {

int pickIndex(const ComboBox &list)
{
    return list.text.isEmpty() ? -1 : int(list.items.indexOf(list.text));
}

} // namespace

ScreenWindow::Shown ScreenWindow::stateOf(const Bound &b)
{
    const Control &c = *b.control;
    Shown s{{}, c.font, c.fore, c.back, c.visible, c.enabled};
    switch (b.kind) {
    case Kind::Label:
        s.text = static_cast<const Label &>(c).caption;
        break;
    case Kind::Box: {
        const auto &box = static_cast<const TextBox &>(c);
        s.text = box.text;
        s.locked = box.locked;
        s.readOnly = !box.writable();
        break;
    }
    case Kind::List:
        s.text = static_cast<const ComboBox &>(c).text;
        s.locked = static_cast<const ComboBox &>(c).locked;
        break;
    case Kind::Button:
        s.text = static_cast<const Button &>(c).caption;
        break;
    case Kind::Picture:
        break;
    }
    return s;
}

bool ScreenWindow::inLine(const Bound &b) const
{
    if (!b.shown || !(*b.shown == stateOf(b)))
        return false;
    switch (b.kind) {
    case Kind::Box:
        return static_cast<const CellEdit *>(b.widget)->text() ==
               static_cast<const TextBox *>(b.control)->text;
    case Kind::List:
        return static_cast<const PickList *>(b.widget)->currentIndex() ==
               pickIndex(*static_cast<const ComboBox *>(b.control));
    default:
        return true;
    }
}

void ScreenWindow::syncOne(Bound &b)
{
    if (inLine(b))
        return;
    Control *c = b.control;
    QWidget *w = b.widget;
    Look look;
    if (!b.shown || !(b.shown->font == c->font))
        look.font = qfont(c->font);
    switch (b.kind) {
    case Kind::Label: {
        auto *l = static_cast<QLabel *>(w);
        const QString &caption = static_cast<Label *>(c)->caption;
        if (l->text() != caption)
            l->setText(caption);
        look.font = b.fit.font(l, qfont(c->font), caption, true);
        look.autoFill = qcolor(c->back).has_value(); // transparent unless coloured
        break;
    }
    case Kind::Box: {
        auto *box = static_cast<TextBox *>(c);
        auto *edit = static_cast<CellEdit *>(w);
        if (edit->text() != box->text) {
            edit->setText(box->text); // only when it differs: setText moves the caret
            if (!edit->hasFocus())
                edit->setCursorPosition(0); // a long text shows its beginning
        }
        const bool readOnly = !box->writable();
        if (edit->isReadOnly() != readOnly)
            edit->setReadOnly(readOnly);
        // Only texts the program writes are fitted: what is being typed keeps its size.
        look.font = b.fit.font(edit, qfont(c->font), box->text, readOnly && !fullPrecisionNumber(box->text));
        look.autoFill = true;
        break;
    }
    case Kind::List: {
        auto *list = static_cast<ComboBox *>(c);
        auto *pick = static_cast<PickList *>(w);
        const int index = pickIndex(*list);
        if (pick->currentIndex() != index)
            pick->setCurrentIndex(index);
        look.autoFill = true;
        break;
    }
    case Kind::Button: {
        auto *button = static_cast<QPushButton *>(w);
        const QString &caption = static_cast<Button *>(c)->caption;
        if (button->text() != caption)
            button->setText(caption);
        look.font = b.fit.font(button, qfont(c->font), caption, true);
        break;
    }
    case Kind::Picture:
        break;
    }
    look.palette = paletteFor(b);
    apply(w, look);
    if (w->isEnabled() != c->enabled)
        w->setEnabled(c->enabled);
    // isVisibleTo: the window, or the client area during a pass that shows many, may be hidden.
    if (w->isVisibleTo(client_) != c->visible)
        w->setVisible(c->visible);
    b.shown = stateOf(b);
}

const QPalette *ScreenWindow::paletteFor(const Bound &b)
{
    if (b.kind == Kind::Button || b.kind == Kind::Picture)
        return nullptr;
    const Control &c = *b.control;
    // A locked box in the usual colours is drawn grey, so the open cells of a grid stand out.
    const bool grey = b.kind == Kind::Box && static_cast<const TextBox &>(c).locked &&
                      (c.back.kind == Colour::Kind::Default || c.back.kind == Colour::Kind::WindowBackground);
    const PaletteKey key{int(b.kind),         quint8(c.back.kind), c.back.value,
                         quint8(c.fore.kind), c.fore.value,        grey};
    auto found = palettes_.find(key);
    if (found != palettes_.end())
        return &found->second;
    QPalette palette = b.kind == Kind::Label ? coloured(c, QPalette::Window, QPalette::WindowText)
                                             : coloured(c, QPalette::Base, QPalette::Text);
    if (grey)
        palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Window));
    if (b.kind == Kind::List) {
        if (auto fore = qcolor(c.fore))
            palette.setColor(QPalette::ButtonText, *fore);
    }
    return &palettes_.emplace(key, palette).first->second;
}

void ScreenWindow::sync()
{
    // The looks are built from the application's palette: a new one means every widget is compared again.
    const qint64 palette = QApplication::palette().cacheKey();
    if (palette != paletteKey_) {
        forget();
        paletteKey_ = palette;
    }
    if (windowTitle() != screen_.caption)
        setWindowTitle(screen_.caption);
    // Each widget shown in a shown window asks the display where the pointer is; widgets shown while the
    // client area is hidden appear with it, and it asks once.
    const bool showsMany = client_->isVisible() && showsMost();
    if (showsMany)
        client_->hide();
    for (Bound &b : bound_)
        syncOne(b);
    if (showsMany)
        client_->show();
}

bool ScreenWindow::showsMost() const
{
    // Hiding the client area repaints it whole: worth it only when most of what it will show is new.
    int shown = 0;
    int staying = 0;
    for (const Bound &b : bound_) {
        if (b.control->visible)
            ++(b.widget->isHidden() ? shown : staying);
    }
    return shown >= 32 && shown > staying;
}

void ScreenWindow::forget()
{
    palettes_.clear();
    for (Bound &b : bound_)
        b.shown.reset();
}

void ScreenWindow::handle(const std::function<void()> &handler)
{
    if (handler)
        handler();
    sync();
}

void ScreenWindow::retire()
{
    clock_.stop();
    hide();
    setEnabled(false);
}

void ScreenWindow::tick()
{
    screen_.Timer1_Timer();
    // Only the clock label: a tick may come while a handler waits for an answer in a modal box.
    for (Bound &b : bound_) {
        if (b.control == screen_.clockLabel)
            syncOne(b);
    }
    clock_.start(1000 - QTime::currentTime().msec() + 5);
}

void ScreenWindow::closeEvent(QCloseEvent *event)
{
    // The frame's close button asks the exit question; only Yes ends the program.
    event->ignore();
    handle([this] { screen_.salir_Click(); });
}
