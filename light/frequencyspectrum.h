// One analysed block: per FFT bin its centre frequency, its amplitude between 0 and 1 and whether it clipped.
#pragma once

#include <QMetaType>
#include <QVector>

class FrequencySpectrum
{
public:
    struct Element
    {
        double frequency = 0.0;
        double amplitude = 0.0;
        double phase = 0.0;
        bool clipped = false;
    };

    typedef QVector<Element>::iterator iterator;
    typedef QVector<Element>::const_iterator const_iterator;

    // Every element starts at 0 Hz, amplitude 0, phase 0, not clipped. Copies share their elements until one
    // of them is written.
    explicit FrequencySpectrum(int numPoints = 0);

    void reset();
    int count() const { return m_elements.count(); }
    Element &operator[](int index) { return m_elements[index]; }
    const Element &operator[](int index) const { return m_elements[index]; }
    iterator begin() { return m_elements.begin(); }
    iterator end() { return m_elements.end(); }
    const_iterator begin() const { return m_elements.begin(); }
    const_iterator end() const { return m_elements.end(); }

private:
    QVector<Element> m_elements;
};

Q_DECLARE_METATYPE(FrequencySpectrum)
