/*
 * Greedy word wrap and line placement, with no drawing and no font of its own. LayoutText hands
 * the rectangle's width to WrapText, which cuts the text at line breaks and passes each paragraph
 * to WrapParagraph. The lines collect in one vector in reading order, and LayoutText turns a
 * line's index into its height on the screen. Widths come only from the measure callback, so it
 * must use the font that will draw the text.
 */
#include "platform/sdl/text_layout.h"

namespace sdl {
namespace {

// Appends at least one line per call, and measures the whole candidate line instead of adding up
// word widths. With 10 pixels a character and width 50, "ab cd ef" gives "ab cd" (exactly 50 still
// fits) and then "ef".
void WrapParagraph(const std::string& p, int width, const MeasureText& measure, std::vector<std::string>& lines) {
    std::string line;
    bool lineHasWord = false;
    bool paragraphHasWord = false;
    std::size_t i = 0;
    while (i < p.size()) {
        const std::size_t spaceStart = i;
        while (i < p.size() && p[i] == ' ') {
            ++i;
        }
        if (i == p.size()) {
            break;  // trailing spaces show nothing
        }
        const std::string spaces = p.substr(spaceStart, i - spaceStart);
        const std::size_t wordStart = i;
        while (i < p.size() && p[i] != ' ') {
            ++i;
        }
        const std::string word = p.substr(wordStart, i - wordStart);
        // The first word is taken without measuring, as is a word moved to a new line below; that
        // is how a too long word stays whole.
        if (!lineHasWord) {
            // Indentation counts only at the start of the paragraph.
            line = paragraphHasWord ? word : spaces + word;
            lineHasWord = paragraphHasWord = true;
            continue;
        }
        std::string candidate = line + spaces + word;
        if (measure(candidate) <= width) {
            line = std::move(candidate);
        } else {
            lines.push_back(line);
            line = word;
        }
    }
    // A paragraph that is empty or only spaces still adds its empty line here, which keeps the gap
    // between paragraphs.
    lines.push_back(lineHasWord ? line : std::string());
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, int width, const MeasureText& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            WrapParagraph(text.substr(start), width, measure, lines);
            break;
        }
        WrapParagraph(text.substr(start, end - start), width, measure, lines);
        // CR LF is stepped over as one break: in "a\r\nb" end is 1 and start becomes 3. LF CR
        // counts as two breaks.
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

std::vector<PlacedLine> LayoutText(const std::string& text, const platform::IntRect& rect, int lineHeight,
                                   const MeasureText& measure) {
    std::vector<PlacedLine> placed;
    if (rect.right <= rect.left || rect.bottom <= rect.top) {
        return placed;
    }
    const std::vector<std::string> lines = WrapText(text, rect.right - rect.left, measure);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Computed in 64 bits so that a long text cannot overflow before the test against bottom;
        // past that test the value fits an int. With top 10, bottom 50 and lineHeight 16, lines
        // start at 10, 26 and 42, and 58 is dropped.
        const long long y = rect.top + static_cast<long long>(i) * lineHeight;
        if (y >= rect.bottom) {
            break;
        }
        // An empty line is not placed, but its index has already moved the next line down.
        if (!lines[i].empty()) {
            placed.push_back({lines[i], rect.left, static_cast<int>(y)});
        }
    }
    return placed;
}

}  // namespace sdl
