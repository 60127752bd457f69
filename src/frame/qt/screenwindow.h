#pragma once

#include <QMainWindow>
#include <QTimer>

#include <vector>

class Screen;
struct Control;
class QMenu;

// The one generic window: it draws any screen model. Each control becomes a widget at its twips position
// (15 twips a pixel); widget events call the control's handler, and after every handler the window brings
// every widget in line with its control (text, visibility, lock, colours, captions).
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
    struct Bound {
        Control *control;
        QWidget *widget;
    };
    void build();
    void buildMenu();
    void addMenuEntries(QMenu *menu, std::vector<struct MenuEntry> &entries);
    void tick();
    void syncOne(const Bound &bound);

    Screen &screen_;
    QWidget *client_ = nullptr;
    std::vector<Bound> bound_;
    QTimer clock_;
};
