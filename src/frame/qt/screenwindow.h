#pragma once

#include "frame/controls.h"
#include "textfit.h"

#include <QMainWindow>
#include <QPalette>
#include <QTimer>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

class Screen;
class QMenu;

// The one generic window: it draws any screen model. Each control becomes a widget at its twips position
// (15 twips a pixel); widget events call the control's handler, and after every handler the window brings
// every widget in line with its control (text, visibility, lock, colours, captions). A pass touches only the
// widgets whose control differs from what the window last set, so a key costs the same on a screen of 480
// controls as on one of 40.
class ScreenWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ScreenWindow(Screen &screen, QWidget *parent = nullptr);
    ~ScreenWindow() override;

    Screen &screen() const { return screen_; }
    QWidget *clientArea() const { return client_; }
    // Brings every widget in line with its control.
    void sync();
    // Runs a model handler, then brings the widgets in line.
    void handle(const std::function<void()> &handler);
    // Hides a window whose screen has been left; it runs no handler any more.
    void retire();

    static constexpr int kTwipsPerPixel = 15;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    enum class Kind : quint8 { Label, Box, List, Button, Picture };
    // The control state a widget was last brought in line from. What a user changes in the widget itself (a
    // box's text, a list's pick) is compared with the widget instead, on every pass.
    struct Shown {
        QString text; // caption, box text or picked item
        Font font;
        Colour fore;
        Colour back;
        bool visible = false;
        bool enabled = false;
        bool locked = false;
        bool readOnly = false;
        friend bool operator==(const Shown &, const Shown &) = default;
    };
    struct Bound {
        Control *control;
        QWidget *widget;
        Kind kind;
        std::optional<Shown> shown; // empty until first brought in line
        TextFit fit;
    };
    void build();
    void buildMenu();
    void addMenuEntries(QMenu *menu, std::vector<struct MenuEntry> &entries);
    void tick();
    // Works out what of each widget the window shows, which its text is fitted into.
    void fitWithinShownParts();
    static Shown stateOf(const Bound &bound);
    // Forgets what the widgets were set from, so the next pass compares every widget afresh.
    void forget();
    // The palette a widget is drawn with: one per kind and colours, built once.
    const QPalette *paletteFor(const Bound &bound);
    bool inLine(const Bound &bound) const;
    // Whether a pass is about to show many widgets, more than stay shown.
    bool showsMost() const;
    // Brings one widget in line when its control changed; sets each property at most once.
    void syncOne(Bound &bound);

    Screen &screen_;
    QWidget *client_ = nullptr;
    std::vector<Bound> bound_;
    using PaletteKey = std::tuple<int, quint8, quint32, quint8, quint32, bool>;
    std::map<PaletteKey, QPalette> palettes_;
    qint64 paletteKey_ = 0; // the application palette's, when the looks were built
    QTimer clock_;
};
