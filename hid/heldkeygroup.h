// One bitmap of the keyboard's held-key report 0x06 (media, web or tools keys) and the bits the program withholds.
#pragma once

#include <QVector>

#include <array>

namespace vuq {

class HeldKeyGroup
{
public:
    // The group numbers the key handling receives; also the order in which the report's bytes are handled.
    enum Number { Media = 1, Web = 2, Tools = 3 };

    struct Change
    {
        int bit = 0;
        int code = 0; // the key code under which a profile stores the key's assignment
        bool pressed = false;
    };

    static HeldKeyGroup media();
    static HeldKeyGroup web();
    static HeldKeyGroup tools();

    Number number() const { return m_number; }
    int codeOfBit(int bit) const { return m_codes[static_cast<size_t>(bit)]; }

    // Compares a new bitmap with the previous one: presses in bit order, then releases in bit order. The new
    // bitmap becomes the previous one. A released key is no longer withheld.
    QVector<Change> update(unsigned char bitmap);
    // The program carries out the key of this bit itself while it is held: the bit is withheld from the keyboard.
    void setHandled(int bit);
    // The bitmap handed back to the keyboard: every held key but those the program carries out.
    unsigned char answer(unsigned char bitmap) const { return static_cast<unsigned char>(bitmap & ~m_handled); }
    unsigned char handledBits() const { return m_handled; }

private:
    HeldKeyGroup(Number number, const std::array<int, 8> &codes);

    Number m_number;
    std::array<int, 8> m_codes;
    unsigned char m_previous = 0;
    unsigned char m_handled = 0;
};

} // namespace vuq
