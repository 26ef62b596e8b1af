/*
 * Reads and edits INI text held as a list of lines, so that a change touches one entry and leaves
 * its neighbours as they were. Reading and setting a value share the same two steps: FindSection
 * narrows the list to a span of indexes, then FindKey searches that span. No index outlives a
 * call, so callers may change the list between calls.
 */
#include "support/ini_text.h"

#include <QRegularExpression>

namespace vandrel {

namespace {

struct KeyLine {
    QString key;
    QString value;
};

// The section's name when the line opens a section.
std::optional<QString> SectionName(const QString& line) {
    // The closing bracket may be missing: "[Names" gives "Names". For "[ A ]" the bracket is at 4,
    // so mid(1, 3) takes " A ", trimmed to "A".
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'[')) {
        return std::nullopt;
    }
    const qsizetype close = trimmed.indexOf(u']');
    const qsizetype end = close < 0 ? trimmed.size() : close;
    return trimmed.mid(1, end - 1).trimmed();
}

// Only the first "=" splits the line, so "a=b=c" has the key "a" and the value "b=c".
std::optional<KeyLine> ParseKeyLine(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) {
        return std::nullopt;
    }
    return KeyLine{line.left(equals).trimmed(), line.mid(equals + 1).trimmed()};
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The lines [first, end) that belong to the first section of that name; first is -1 when the
// file has no such section.
struct SectionSpan {
    qsizetype first = -1;
    qsizetype end = -1;
};

SectionSpan FindSection(const QStringList& lines, const QString& section) {
    SectionSpan span;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QString> name = SectionName(lines[i]);
        if (!name) {
            continue;
        }
        // Whatever its name, the next header ends the span: "[A]", "x=1", "[B]" gives first 1 and
        // end 2 for "A".
        if (span.first >= 0) {
            span.end = i;
            return span;
        }
        if (SameName(*name, section)) {
            span.first = i + 1;
        }
    }
    if (span.first >= 0) {
        span.end = lines.size();
    }
    return span;
}

qsizetype FindKey(const QStringList& lines, const SectionSpan& span, const QString& key) {
    for (qsizetype i = span.first; i < span.end; ++i) {
        const std::optional<KeyLine> entry = ParseKeyLine(lines[i]);
        if (entry && SameName(entry->key, key)) {
            return i;
        }
    }
    return -1;
}

}  // namespace

QStringList SplitIniLines(const QString& text) {
    // CR LF comes first in the pattern, otherwise the pair would count as two line ends.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineEnd);
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

std::optional<QString> FindIniValue(const QStringList& lines, const QString& section,
                                    const QString& key) {
    const SectionSpan span = FindSection(lines, section);
    if (span.first < 0) {
        return std::nullopt;
    }
    const qsizetype at = FindKey(lines, span, key);
    if (at < 0) {
        return std::nullopt;
    }
    // FindKey returns only lines that ParseKeyLine accepts, so there is a value to take here.
    return ParseKeyLine(lines[at])->value;
}

void SetIniValue(QStringList& lines, const QString& section, const QString& key,
                 const QString& value) {
    const QString keyLine = key + u'=' + WithoutLineBreaks(value);
    const SectionSpan span = FindSection(lines, section);
    if (span.first < 0) {
        lines.append(u'[' + section + u']');
        lines.append(keyLine);
        return;
    }
    const qsizetype at = FindKey(lines, span, key);
    if (at >= 0) {
        // The whole line is replaced, so the key takes on the caller's spelling.
        lines[at] = keyLine;
        return;
    }
    // Behind the section's last line with content, so blank lines before the next section stay
    // where they are.
    qsizetype insertAt = span.end;
    // Stopping at span.first puts the key right below the header when the section holds only blank
    // lines.
    while (insertAt > span.first && lines[insertAt - 1].trimmed().isEmpty()) {
        --insertAt;
    }
    lines.insert(insertAt, keyLine);
}

QString WithoutLineBreaks(QString value) {
    value.remove(u'\r');
    value.remove(u'\n');
    return value;
}

}  // namespace vandrel
