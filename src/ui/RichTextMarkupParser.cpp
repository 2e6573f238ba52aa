/*
 * Turns rich text markup into calls on a label, in two steps that callers run separately. The
 * static writers and ParseSpecialFormatString need no parser object: they build sections and cut a
 * whole text into an array of them. A parser object then takes one section at a time through
 * Parse, which strips the brackets, splits the body into fields and hands text, image or animation
 * to the label. For text and links the run attributes are reset first, then overwritten field by
 * field, and only then passed on with the last field as the text.
 */
#include "ui/RichTextMarkupParser.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "base/utils/MiscUtil.h"
#include "engine/Array.h"
#include "engine/Bool.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "ui/RichTextControl.h"

// These defaults are shared by all parsers and read when a text is cut, so a change affects later
// calls only. Sections of no known type don't use them: ParseSection takes the label's own font,
// size and colour there.
int RichTextMarkupParser::s_DefaultFontSize = 32;
unsigned int RichTextMarkupParser::s_DefaultColor = 0xFFFFFF;
std::string RichTextMarkupParser::s_DefaultFontName = "Thonburi";
int RichTextMarkupParser::s_DefaultTextStyle = 0;

namespace {

// The source name under which malformed sections are reported.
const char* const kReportFile = "entity/ccb/rich_text_markup_parser";

// Zero gives "0" and 0x00FF00 gives "ff00", which still reads back as green because the reader
// pads on the left. A value above 0xFFFFFF gives more than six digits, which SetColor refuses.
std::string hex(unsigned int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%x", value);
    return buffer;
}

bool isHexDigits(const std::string& text) {
    if (text.empty() || text.size() > 6) return false;
    // The cast matters: isxdigit is undefined for negative values, which a plain char can hold for
    // bytes above 127.
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// The text of a section for the log: at most 64 bytes of it.
std::string excerpt(const std::string& text) { return text.size() <= 64 ? text : text.substr(0, 64) + "..."; }

}  // namespace

// The text goes last because ParseSection shows the last field and treats those before it as
// attributes. Neither text nor font may contain "|" or ">", since the markup has no escape for
// them.
eng::String* RichTextMarkupParser::CreateFormatTextString(const std::string& text, unsigned int color, int size,
                                                          const std::string& font, int style) {
    return eng::String::create("<t|c:" + hex(color) + "|s:" + std::to_string(size) + "|f:" + font +
                               "|t:" + std::to_string(style) + "|" + text + ">");
}

// The link stands bare right after the type, since ParseSection reads that field as position 0 and
// never as a named attribute.
eng::String* RichTextMarkupParser::CreateFormatHyperLinkString(const std::string& text, const std::string& link,
                                                               unsigned int color, int size,
                                                               const std::string& font, int style) {
    return eng::String::create("<a|" + link + "|c:" + hex(color) + "|s:" + std::to_string(size) + "|f:" + font +
                               "|t:" + std::to_string(style) + "|" + text + ">");
}

// The reader tells the two forms apart by field count. An empty but non-null link still writes its
// field, so "<i||path>" has three fields and passes an empty link on.
eng::String* RichTextMarkupParser::CreateFormatImageString(const std::string& path, const char* link) {
    if (link) return eng::String::create("<i|" + std::string(link) + "|" + path + ">");
    return eng::String::create("<i|" + path + ">");
}

eng::String* RichTextMarkupParser::CreateFormatAnimationString(const std::string& name, const char* link) {
    if (link) return eng::String::create("<f|" + std::string(link) + "|" + name + ">");
    return eng::String::create("<f|" + name + ">");
}

// For "ab<i|x.png>c" the plain run "ab" ends at byte 2, the section is copied with its brackets
// and moves i to 11, and "c" runs to the end: three pairs, six array elements.
eng::Array* RichTextMarkupParser::ParseSpecialFormatString(const std::string& text) {
    eng::Array* pairs = eng::Array::create();
    auto add = [pairs](const std::string& section) {
        pairs->addObject(eng::String::create(section));
        pairs->addObject(eng::Bool::create(false));
    };
    auto addPlain = [&add](const std::string& run) {
        add(CreateFormatTextString(run, s_DefaultColor, s_DefaultFontSize, s_DefaultFontName, s_DefaultTextStyle)
                ->getString());
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                add(text.substr(i, close - i + 1));
                i = close + 1;
                continue;
            }
            eng::log("[WARN] rich text: the section at byte %zu is not closed; the rest is plain text", i);
            addPlain(text.substr(i));
            break;
        }
        // The byte at i is not "<" here, so the run holds at least one byte and the loop always
        // advances.
        size_t open = text.find('<', i);
        if (open == std::string::npos) open = text.size();
        addPlain(text.substr(i, open - i));
        i = open;
    }
    return pairs;
}

// The type letter is case-sensitive and must stand alone before the bar, so "T|x" and "tt|x" are
// both plain.
int RichTextMarkupParser::GetType(const std::string& body) {
    if (body.size() < 2 || body[1] != '|') return TYPE_PLAIN;
    switch (body[0]) {
        case 't': return TYPE_TEXT;
        case 'i': return TYPE_IMAGE;
        case 'a': return TYPE_LINK;
        case 'f': return TYPE_ANIMATION;
        default: return TYPE_PLAIN;
    }
}

void RichTextMarkupParser::SplitFields(const std::string& body, std::vector<std::string>& fields) {
    fields.clear();
    size_t start = 0;
    for (size_t bar = body.find('|'); bar != std::string::npos; bar = body.find('|', start)) {
        fields.push_back(body.substr(start, bar - start));
        start = bar + 1;
    }
    // An empty field between two bars is kept, so "a||x" gives three fields, while "t|x|" gives
    // two.
    if (start < body.size()) fields.push_back(body.substr(start));
}

bool RichTextMarkupParser::Parse(const std::string& section, RichTextControl* label) {
    if (!label) return false;
    // Must come before front() and back(), which are undefined on an empty string. It also refuses
    // "<>", so the body is never empty.
    if (section.size() <= 2) {
        MiscUtil::DetailErrorMessageBox("text character count should be greater than 2", "ERROR", kReportFile,
                                        __LINE__);
        return false;
    }
    if (section.front() != '<' || section.back() != '>') {
        MiscUtil::DetailErrorMessageBox("rich text format is error", "ERROR", kReportFile, __LINE__);
        return false;
    }
    ParseSection(section.substr(1, section.size() - 2), label);
    label->AlignLastLine();
    return true;
}

void RichTextMarkupParser::ParseSection(const std::string& body, RichTextControl* label) {
    int type = GetType(body);
    if (type == TYPE_PLAIN) {
        label->AddText(body, nullptr, label->GetColor(), label->GetFontSize(), label->GetFontName(),
                       RICH_TEXT_STYLE_PLAIN);
        return;
    }
    std::vector<std::string> fields;
    SplitFields(body, fields);
    // "t|" splits into one field; going on would show the type letter itself as the text.
    if (fields.size() < 2) {
        // Only the type letter: there is nothing to show.
        eng::log("[WARN] rich text: the section \"%s\" has nothing after its type", excerpt(body).c_str());
        return;
    }
    const size_t last = fields.size() - 1;
    switch (type) {
        case TYPE_TEXT:
        case TYPE_LINK:
            ClearTextAttribute(label);
            // In "t|c:ff0000|s:40|Hi" fields 1 and 2 are attributes and "Hi" is the text. A link's
            // positions shift down by one: in "a|shop|ff0000|Buy", "shop" gets position 0 and
            // "ff0000" position 1, the colour.
            for (size_t i = 1; i < last; ++i) {
                SetTextAttribute(type == TYPE_LINK ? static_cast<int>(i) - 1 : static_cast<int>(i), fields[i]);
            }
            AddTextToRichTextControl(label, fields[last]);
            break;
        case TYPE_IMAGE:
            label->AddImage(fields[last], fields.size() >= 3 ? fields[1].c_str() : nullptr);
            break;
        case TYPE_ANIMATION:
            label->AddAnimation(fields[last], fields.size() >= 3 ? fields[1].c_str() : nullptr);
            break;
        default:
            break;
    }
}

// Without this reset, a reused parser would carry the previous section's link and style into the
// next run.
void RichTextMarkupParser::ClearTextAttribute(RichTextControl* label) {
    mFontName = label ? label->GetFontName() : std::string();
    mColor = label ? label->GetColor() : eng::Color3B::white();
    mSize = label ? label->GetFontSize() : 22;
    mLink.clear();
    mStyle = RICH_TEXT_STYLE_PLAIN;
}

void RichTextMarkupParser::SetTextAttribute(int position, const std::string& field) {
    if (position == 0) {
        mLink = field;
        return;
    }
    // A named field still uses up its position: in "t|s:40|ff0000|x" the second attribute is read
    // as a size and refused. "c:" without a value is too short to be named and is taken by
    // position.
    if (field.size() > 2 && field[1] == ':') {
        const std::string value = field.substr(2);
        switch (std::tolower(static_cast<unsigned char>(field[0]))) {
            case 'c': SetColor(value); return;
            case 's': SetSize(value); return;
            case 'f': mFontName = value; return;
            case 't': GetTextStyle(value); return;
            default: break;  // another letter: the whole field is a positional one
        }
    }
    switch (position) {
        case 1: SetColor(field); break;
        case 2: SetSize(field); break;
        case 3: mFontName = field; break;
        case 4: GetTextStyle(field); break;
        default: break;
    }
}

// Other characters, digits included, set nothing. "IU" gives 1 + 2 = 3, and repeating a letter
// changes nothing.
void RichTextMarkupParser::GetTextStyle(const std::string& letters) {
    for (char c : letters) {
        switch (std::toupper(static_cast<unsigned char>(c))) {
            case 'I': mStyle |= RICH_TEXT_STYLE_ITALIC; break;
            case 'U': mStyle |= RICH_TEXT_STYLE_UNDERLINE; break;
            case 'D': mStyle |= RICH_TEXT_STYLE_STRIKE_THROUGH; break;
            default: break;
        }
    }
}

void RichTextMarkupParser::AddTextToRichTextControl(RichTextControl* label, const std::string& text) {
    // The pointer is non-null even when no link was given, so the label records these nodes with
    // an empty link value, which its touch handling does not claim.
    if (label) label->AddText(text, mLink.c_str(), mColor, mSize, mFontName, mStyle);
}

void RichTextMarkupParser::SetColor(const std::string& value) {
    // Short values are not shorthand: "f00" means 000f00, a dark green.
    if (!isHexDigits(value)) {
        eng::log("[WARN] rich text: the colour \"%s\" is not one to six hexadecimal digits; the run keeps its colour",
                 excerpt(value).c_str());
        return;
    }
    mColor = MiscUtil::GetColor3BFromHexString(value);
}

void RichTextMarkupParser::SetSize(const std::string& value) {
    // strtol sets errno on overflow but never clears it, so an older error would otherwise reject
    // a good size.
    errno = 0;
    char* end = nullptr;
    long size = value.empty() ? 0 : std::strtol(value.c_str(), &end, 10);
    // The end check refuses trailing characters such as "40px". The range is tested on the long,
    // before the narrowing cast.
    bool whole = !value.empty() && end && *end == '\0' && errno == 0;
    if (!whole || size < 1 || size > kMaxFontSize) {
        eng::log("[WARN] rich text: the size \"%s\" is not a whole number from 1 to %d; the run keeps its size",
                 excerpt(value).c_str(), kMaxFontSize);
        return;
    }
    mSize = static_cast<int>(size);
}
