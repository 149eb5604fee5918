// An answer handed in as a platform's online text: Moodle's download of an
// online text submission is an HTML page (onlinetext.html), and so is
// Canvas's of a text entry. Its text is read as the student typed it, one
// paragraph or line break a line.
#ifndef LOSSLESS_GRADE_WEBLAP_H_
#define LOSSLESS_GRADE_WEBLAP_H_

#include <string>

// Whether the bytes are an HTML page: after a byte order mark and white
// space, `<!DOCTYPE html` or `<html`, in any case.
bool Weblap(const std::string& tartalom);

// The page's text, its head, scripts, styles and comments left out: a
// paragraph, a division, a list item, a table row, a heading or a line break
// ends a line, and so does a line end as written, no line left empty; every
// other tag goes; the character references are decoded to UTF-8, a
// non-breaking space to a space.
std::string WeblapSzoveg(const std::string& tartalom);

#endif  // LOSSLESS_GRADE_WEBLAP_H_
