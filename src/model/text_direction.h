#pragma once

#include <QStringView>
#include <Qt>

// The direction a text reads in, taken from its first strong letter as Unicode's bidirectional
// algorithm takes a paragraph's: "12 חלב" reads right to left, "(A) عربي" left to right. A text
// without one (empty, digits, punctuation) reads in `neutral`, the direction around it.
Qt::LayoutDirection text_direction(QStringView text, Qt::LayoutDirection neutral);
