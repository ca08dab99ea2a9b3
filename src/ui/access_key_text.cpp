#include "ui/access_key_text.h"

#include <algorithm>

namespace qm::ui {
namespace {

// Bytes in the UTF-8 sequence that starts with lead.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

// Walks the caption; marked(letter) for the letter after "&", plain(c) for
// every other byte.
template <typename Plain, typename Marked, typename Break>
void Walk(std::string_view caption, Plain plain, Marked marked, Break lineBreak) {
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const char c = caption[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < caption.size() && caption[i + 1] == '\n') {
                ++i;
            }
            lineBreak();
        } else if (c != '&') {
            plain(c);
        } else if (i + 1 < caption.size()) {
            ++i;
            if (caption[i] == '&') {
                plain('&');
            } else if (caption[i] == '\r' || caption[i] == '\n') {
                --i;  // a mark before a line break marks nothing
            } else {
                const auto length = SequenceLength(static_cast<unsigned char>(caption[i]));
                marked(caption.substr(i, length));
                i += std::min(length, caption.size() - i) - 1;
            }
        }
    }
}

}  // namespace

QString AccessKeyHtml(std::string_view caption) {
    // Bytes are gathered first so that a UTF-8 letter is never split.
    QString html;
    std::string run;
    auto flush = [&] {
        html += QString::fromStdString(run).toHtmlEscaped();
        run.clear();
    };
    auto marked = [&](std::string_view letter) {
        flush();
        html += "<u>" + QString::fromStdString(std::string(letter)).toHtmlEscaped() + "</u>";
    };
    auto lineBreak = [&] {
        flush();
        html += "<br>";
    };
    Walk(
        caption, [&](char c) { run += c; }, marked, lineBreak);
    flush();
    return html;
}

QString AccessKeyPlain(std::string_view caption) {
    std::string plain;
    Walk(
        caption, [&](char c) { plain += c; },
        [&](std::string_view letter) { plain.append(letter); }, [&] { plain += '\n'; });
    return QString::fromStdString(plain);
}

}  // namespace qm::ui
