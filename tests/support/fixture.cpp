/*
 * Plays the user without a window: menu choices, keys and picks change the screen's model and run
 * its handlers, while describe() turns a menu, drop-downs included, into comparable text.
 */
#include "fixture.h"

#include "frame/entryrule.h"

void Fixture::choose(const QString &entryName)
{
    MenuEntry *entry = navigation.current()->menuEntry(entryName);
    QVERIFY2(entry != nullptr, qPrintable(entryName));
    if (entry->onClick)
        entry->onClick();
}

void type(TextBox &box, const QString &keys)
{
    for (QChar c : keys) {
        int code = c.unicode();
        if (box.onKeyPress)
            box.onKeyPress(code);
        // Checked after the handler, which therefore runs even for a locked box; a code of 0 then
        // types nothing.
        if (code == 0 || box.locked || box.readOnly || box.discardsKeys)
            continue;
        if (code == kBackspace)
            box.text.chop(1);
        else
            box.text.append(QChar(code));
    }
}

void pick(ComboBox &list, const QString &item)
{
    QVERIFY2(list.items.contains(item), qPrintable(item));
    if (list.locked)
        return;
    list.text = item;
    if (list.onClick)
        list.onClick();
}

QStringList describe(const std::vector<MenuEntry> &entries)
{
    QStringList out;
    for (const MenuEntry &e : entries) {
        QString line = e.name + u'=' + e.caption;
        if (!e.children.empty())
            line += QStringLiteral(" [") + describe(e.children).join(QStringLiteral(", ")) + u']';
        out << line;
    }
    return out;
}
