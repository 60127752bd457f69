/*
 * Loads a screen fully and runs its timer handler before putting it in place of the current one,
 * then reports the swap through onShown.
 */
#include "navigator.h"

#include "screen.h"

Navigation::Navigation(Store &store, Dialogs &dialogs, const Clock &clock, ScreenFactory factory)
    : context_{store, dialogs, *this, clock}, factory_(std::move(factory))
{
}

Navigation::~Navigation() = default;

void Navigation::start(ScreenId first)
{
    moveTo(first);
}

void Navigation::moveTo(ScreenId target, std::function<void(Screen &)> afterLoad)
{
    std::unique_ptr<Screen> next = factory_(target, context_);
    next->Form_Load();
    if (afterLoad)
        afterLoad(*next);
    next->Timer1_Timer();

    // Null on the first move; otherwise still valid in onShown, because left_ now owns the screen.
    Screen *left = current_.get();
    if (current_)
        left_.push_back(std::move(current_));
    current_ = std::move(next);
    if (onShown)
        onShown(*current_, left);
}

void Navigation::quit()
{
    quitRequested_ = true;
    if (onQuit)
        onQuit();
}

void Navigation::discardLeft()
{
    left_.clear();
}
