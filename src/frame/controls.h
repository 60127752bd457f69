#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <map>
#include <vector>

// Plain models of the controls the screens are made of: their design state (name, geometry in twips,
// font, colours, caption) and their run-time state (text, visible, locked, enabled). The generic window
// draws them; the models never see a widget.

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect &, const Rect &) = default;
};

struct Colour {
    enum class Kind : quint8 {
        Default,          // transparent for a label's background, the control's usual colour otherwise
        WindowBackground, // the system's window-background colour
        WindowText,       // the system's window-text colour
        Rgb,
    };
    Kind kind = Kind::Default;
    quint32 value = 0; // 0xRRGGBB when kind is Rgb

    static constexpr Colour rgb(int r, int g, int b)
    {
        return {Kind::Rgb, (quint32(r) << 16) | (quint32(g) << 8) | quint32(b)};
    }
    static constexpr Colour windowBackground() { return {Kind::WindowBackground, 0}; }
    static constexpr Colour windowText() { return {Kind::WindowText, 0}; }
    friend bool operator==(const Colour &, const Colour &) = default;
};

struct Font {
    QString family = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const Font &, const Font &) = default;
};

enum class Align { Left, Center, Right };

// Character codes as the key handlers receive them.
constexpr int kBackspace = 8;

struct Control {
    Control() = default;
    Control(const Control &) = default;
    Control &operator=(const Control &) = default;
    virtual ~Control() = default;

    QString name;
    int index = -1; // -1: not part of a control array
    Rect geometry;
    Font font;
    Colour fore;
    Colour back;
    Align align = Align::Left;
    QString toolTip;
    int tabIndex = -1; // position in the keyboard focus order; -1 takes no focus

    bool visible = true;
    bool enabled = true;

    // "Text1_5" for Text1(5), "Command4" for a single control.
    QString objectName() const { return index < 0 ? name : name + u'_' + QString::number(index); }
};

struct Label : Control {
    QString caption;
    bool wordWrap = true;
};

struct TextBox : Control {
    QString text;
    bool locked = false;
    bool readOnly = false;     // from creation: never typed into, whatever `locked` says
    bool discardsKeys = false; // its key rule discards every key, so the box is read-only too

    // Whether typing may change the text; a box that may not still takes the keys, for its handler.
    bool writable() const { return !locked && !readOnly && !discardsKeys; }

    // VB-style key handler: may change the box and sets the code to 0 to cancel the character.
    std::function<void(int &code)> onKeyPress;
    std::function<void()> onDblClick;
};

struct ComboBox : Control {
    QStringList items;
    QString text; // empty until an item is picked, then one of the items
    bool locked = false;

    std::function<void()> onClick; // a real pick, by mouse or keyboard

    // The whole number of the picked item; an empty list counts as 0.
    int value() const { return text.toInt(); }
};

struct Button : Control {
    QString caption;
    std::function<void()> onClick;
};

struct Picture : Control {
    QString resource; // Qt resource path of the image
};

struct MenuEntry {
    QString name;
    QString caption;                 // empty for the blank spacer entries
    std::vector<MenuEntry> children; // an entry with children only opens its drop-down
    std::function<void()> onClick;
};

// An indexed array of controls (Text1(0..323)); indices need not be contiguous.
template <typename T> class ControlArray {
public:
    ControlArray() = default;
    ControlArray(const QString &name, const std::vector<int> &indices)
    {
        for (int i : indices) {
            T &c = items_[i];
            c.name = name;
            c.index = i;
        }
    }
    ControlArray(const QString &name, int first, int last) : ControlArray(name, range(first, last)) {}

    T &operator[](int i)
    {
        auto it = items_.find(i);
        Q_ASSERT_X(it != items_.end(), "ControlArray", "no control at this index");
        return it->second;
    }
    const T &operator[](int i) const { return const_cast<ControlArray *>(this)->operator[](i); }
    bool contains(int i) const { return items_.count(i) != 0; }
    int size() const { return int(items_.size()); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

    static std::vector<int> range(int first, int last)
    {
        std::vector<int> v;
        for (int i = first; i <= last; ++i)
            v.push_back(i);
        return v;
    }

private:
    std::map<int, T> items_;
};
