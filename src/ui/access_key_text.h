#pragma once

#include <QString>
#include <string_view>

namespace qm::ui {

// A text with "&" marking access keys, as buttons show it, made rich text
// for a label: "&X" underlines X, "&&" is a plain "&", a trailing "&" is
// dropped; line breaks (CR LF, LF or CR) stay line breaks; everything else
// is escaped.
QString AccessKeyHtml(std::string_view caption);

// The same text as words are read aloud: the marks gone, "&&" a plain "&",
// every line break a "\n".
QString AccessKeyPlain(std::string_view caption);

}  // namespace qm::ui
