#pragma once

#include <functional>
#include <memory>
#include <vector>

class Screen;
class Dialogs;
class Clock;
struct Store;

enum class ScreenId { Form1 = 1, Form2, Form3, Form4, Form5, Form6 };

class Navigator {
public:
    virtual ~Navigator() = default;
    // Leaves the current screen for a new one created from its design state; `afterLoad` runs on the new
    // screen after its opening handler, before it is shown.
    virtual void moveTo(ScreenId target, std::function<void(Screen &)> afterLoad = {}) = 0;
    // Ends the program at once.
    virtual void quit() = 0;
};

struct ScreenContext {
    Store &store;
    Dialogs &dialogs;
    Navigator &navigator;
    const Clock &clock;
};

using ScreenFactory = std::function<std::unique_ptr<Screen>(ScreenId, ScreenContext &)>;

// One screen at a time. A move is asked for from inside a handler of the screen being left, so that screen
// is kept (hidden) until discardLeft() runs back in the event loop: no handler runs on a destroyed screen.
class Navigation : public Navigator {
public:
    Navigation(Store &store, Dialogs &dialogs, const Clock &clock, ScreenFactory factory);
    ~Navigation() override;

    void start(ScreenId first);
    void moveTo(ScreenId target, std::function<void(Screen &)> afterLoad = {}) override;
    void quit() override;

    Screen *current() const { return current_.get(); }
    void discardLeft();
    bool quitRequested() const { return quitRequested_; }

    // Hooks for the window side: a screen was shown (and which one it replaced); the program must end.
    std::function<void(Screen &shown, Screen *left)> onShown;
    std::function<void()> onQuit;

private:
    ScreenContext context_;
    ScreenFactory factory_;
    std::unique_ptr<Screen> current_;
    std::vector<std::unique_ptr<Screen>> left_;
    bool quitRequested_ = false;
};
