/*
 * Wraps left-to-right stretches of a text in Unicode isolate marks, so that formulas and charges
 * keep their order inside right-to-left text. The text is first cut into tokens, which lets tags
 * and entities pass through whole. A run then starts at a Latin letter, digit, opening bracket or
 * signed charge, extends to the next right-to-left character or breaking tag, and is trimmed at
 * its end. The two public wrappers do this only while the application's layout is right to left.
 */
#include "shell/bidi_text.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace molvane {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr char16_t kIsolateStart = 0x2066;  // LEFT-TO-RIGHT ISOLATE
constexpr char16_t kIsolateEnd = 0x2069;    // POP DIRECTIONAL ISOLATE

enum class TKind {
  Character,  // a character of the text
  Space,      // white space, or an entity for one
  Inline,     // a tag that may sit inside a run
  Break,      // a tag that ends a run
};

struct TToken {
  TKind Kind;
  QString Text;
  QChar Character;  // for a Character
};

// Tells which characters end a run. The Arabic block is tested by range as well, since its comma,
// for one, has no right-to-left direction of its own. Isolate marks and line breaks count too, so
// a run never crosses either.
bool IsRightToLeft(QChar c) {
  const QChar::Direction direction = c.direction();
  return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN ||
         (c.unicode() >= 0x0600 && c.unicode() <= 0x06FF) || c.unicode() == kIsolateStart ||
         c.unicode() == kIsolateEnd || c.unicode() == u'\n';
}

bool IsLeftToRightStart(QChar c) {
  return c.direction() == QChar::DirL || c.direction() == QChar::DirEN || c == u'(' || c == u'[' ||
         c == u'{';
}

bool IsSign(QChar c) {
  return c == u'+' || c == u'-' || c == QChar(0x2212);
}

bool IsTrailingPunctuation(QChar c) {
  return c == u'.' || c == u',' || c == u';' || c == u':' || c == u'!' || c == u'?';
}

bool IsOpener(QChar c) {
  return c == u'(' || c == u'[' || c == u'{';
}
bool IsCloser(QChar c) {
  return c == u')' || c == u']' || c == u'}';
}

// Joining the Text of all tokens gives back the input exactly. With html false, "<" and "&" are
// ordinary characters.
std::vector<TToken> Tokens(const QString& text, bool html) {
  static const QRegularExpression inlineTag(u"^</?(sub|sup|b|i|var|span|small|font)\\b"_s,
                                            QRegularExpression::CaseInsensitiveOption);
  std::vector<TToken> tokens;
  for (qsizetype at = 0; at < text.size();) {
    const QChar c = text[at];
    if (html && c == u'<') {
      qsizetype end = text.indexOf(u'>', at);
      end = end < 0 ? text.size() : end + 1;
      const QString tag = text.mid(at, end - at);
      // The \b keeps "<br>" from matching as "b", so it ends a run, while "<sub>" stays inside
      // one. A tag with no ">" takes the rest of the text.
      tokens.push_back({inlineTag.match(tag).hasMatch() ? TKind::Inline : TKind::Break, tag, {}});
      at = end;
    } else if (html && c == u'&') {
      qsizetype end = text.indexOf(u';', at);
      end = end < 0 || end - at > 10 ? at + 1 : end + 1;
      const QString entity = text.mid(at, end - at);
      const bool space = entity == u"&nbsp;"_s || entity == u"&#160;"_s;
      // Any other entity stands as a neutral "&": it can continue a run but neither starts one nor
      // makes it count as written.
      tokens.push_back({space ? TKind::Space : TKind::Character, entity, space ? QChar() : u'&'});
      at = end;
    } else {
      tokens.push_back(
          {c.isSpace() && c != u'\n' ? TKind::Space : TKind::Character, QString(c), c});
      ++at;
    }
  }
  return tokens;
}

bool InRun(const TToken& token) {
  return token.Kind == TKind::Space || token.Kind == TKind::Inline ||
         (token.Kind == TKind::Character && !IsRightToLeft(token.Character));
}

bool StartsRun(const std::vector<TToken>& tokens, std::size_t at) {
  const TToken& token = tokens[at];
  if (token.Kind != TKind::Character) return false;
  if (IsLeftToRightStart(token.Character)) return true;
  // A sign before a digit or a letter: a charge written first, "-1".
  return IsSign(token.Character) && at + 1 < tokens.size() &&
         tokens[at + 1].Kind == TKind::Character && IsLeftToRightStart(tokens[at + 1].Character) &&
         !IsOpener(tokens[at + 1].Character);
}

// The run [begin, end) without what belongs to the text around it: trailing
// spaces and sentence punctuation, and brackets that the run does not close.
std::size_t TrimmedEnd(const std::vector<TToken>& tokens, std::size_t begin, std::size_t end) {
  // Drops one token per pass and looks again, so "H2O (" loses the bracket, then the space. An
  // inline tag at the end stops the trimming.
  while (end > begin) {
    const TToken& last = tokens[end - 1];
    if (last.Kind == TKind::Space ||
        (last.Kind == TKind::Character && IsTrailingPunctuation(last.Character))) {
      --end;
      continue;
    }
    if (last.Kind == TKind::Character && (IsOpener(last.Character) || IsSign(last.Character)) &&
        end - 1 > begin && tokens[end - 2].Kind == TKind::Space) {
      --end;  // "H2O (" or "H2O -": the bracket or dash belongs to what follows
      continue;
    }
    if (last.Kind == TKind::Character && IsCloser(last.Character)) {
      int open = 0;
      for (std::size_t k = begin; k < end; ++k) {
        if (tokens[k].Kind != TKind::Character) continue;
        if (IsOpener(tokens[k].Character)) ++open;
        if (IsCloser(tokens[k].Character)) --open;
      }
      // A negative count means more closers than openers: "H2O)" loses its bracket, "Ca(OH)" keeps
      // it. The kinds of bracket are not told apart.
      if (open < 0) {
        --end;
        continue;
      }
    }
    break;
  }
  return end;
}

}  // namespace

QString IsolateFormulas(const QString& text, bool html) {
  const std::vector<TToken> tokens = Tokens(text, html);
  QString out;
  out.reserve(text.size() + 8);
  for (std::size_t at = 0; at < tokens.size();) {
    if (!StartsRun(tokens, at)) {
      out += tokens[at].Text;
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < tokens.size() && InRun(tokens[end])) ++end;
    // At least one token is consumed, so the loop always advances. Trimmed tokens are read again
    // by the next pass.
    end = std::max(TrimmedEnd(tokens, at, end), at + 1);
    // Brackets or a sign alone keep the direction of the text around them,
    // so that they mirror with it.
    bool written = false;
    for (std::size_t k = at; k < end; ++k) {
      written = written || (tokens[k].Kind == TKind::Character &&
                            (tokens[k].Character.direction() == QChar::DirL ||
                             tokens[k].Character.direction() == QChar::DirEN));
    }
    if (!written) {
      for (std::size_t k = at; k < end; ++k) out += tokens[k].Text;
      at = end;
      continue;
    }
    out += QChar(kIsolateStart);
    for (std::size_t k = at; k < end; ++k) out += tokens[k].Text;
    out += QChar(kIsolateEnd);
    at = end;
  }
  return out;
}

// Apply once, to the text about to be shown: a second pass would put another pair of marks around
// each run.
QString WithFormulasLeftToRight(const QString& text) {
  return QGuiApplication::isRightToLeft() ? IsolateFormulas(text, false) : text;
}

QString HtmlWithFormulasLeftToRight(const QString& html) {
  return QGuiApplication::isRightToLeft() ? IsolateFormulas(html, true) : html;
}

}  // namespace molvane
