/*
 * Reads RTF bytes into a QTextDocument through a single cursor, and reads any input that does not
 * start with "{\rtf" as plain text. A Lexer yields tokens, Reader::handle dispatches them by kind,
 * words() maps each control word to an Action, and apply routes that Action to the character,
 * paragraph, table, picture or list handlers. The whole formatting state is pushed on "{" and
 * restored on "}", and its destination decides where characters go: the text run, the font name
 * being read, the colour table, the list marker, or nowhere. Text collects in run_ under one
 * CharState and is inserted only when the formatting changes or when a paragraph, cell, picture or
 * the end needs it; blocks are also created only when needed. The font and colour tables fill
 * fonts_ and colours_, which later code page and format lookups read.
 */
#include <QColor>
#include <QFont>
#include <QHash>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/files/cp1252.h"
#include "platform/richtext/rtf.h"
#include "platform/richtext/rtf_code_pages.h"
#include "platform/richtext/rtf_formats.h"
#include "platform/richtext/rtf_lexer.h"
#include "platform/richtext/rtf_lists.h"
#include "platform/richtext/rtf_pictures.h"
#include "platform/richtext/rtf_tables.h"

namespace platform::rtf {
namespace {

// Limits that keep damaged or hostile input from growing the reader without bound.
constexpr std::size_t kMaxGroupDepth = 1000;
// Caps the cells in one row definition, the font table and the colour table.
constexpr std::size_t kMaxTableEntries = 8192;
constexpr qsizetype kMaxFontNameLength = 256;
// 22 inches at 1440 twips per inch is 31680; twips() clamps every length parameter to plus or
// minus this.
constexpr int kMaxTwips = 31680;  // 22 inches
// Twips are divided by this for the lengths set on block formats: 1440 twips (one inch) becomes
// 96.
constexpr int kTwipsPerPixel = 15;
// The number of CharState formats charFormat keeps before it drops the oldest.
constexpr std::size_t kFormatCacheSize = 16;
constexpr std::size_t kMaxTabStops = 32;
// The longest list marker text kept in marker_.
constexpr qsizetype kMaxMarkerLength = 32;
// The highest \ls value a paragraph can select; larger values are clamped to it.
constexpr int kMaxListOverride = 1 << 20;
// lineSpacing treats this value with \slmult1 as single spacing and sets no line height for it.
constexpr int kSingleLine = 240;  // \sl of single spacing with \slmult1

// Each Action names one handling in apply; actions apply does not handle itself go, in order, to
// tableWord, pictureWord, listWord and finally paragraphProperty.
enum class Action {
  Bold, Italic, Hidden, Underline, UnderlineOff, Strike, Font, FontSize, Colour, Highlight, Plain,
  ParagraphDefaults, Align, LeftIndent, RightIndent, FirstIndent, Paragraph, Character,
  UnicodeCharacter, UnicodeSkip, DefaultFont, FontTable, ColourTable, SkipDestination,
  FontFamily, Red, Green, Blue, DocumentCodePage, Charset, FontCodePage,
  SpaceBefore, SpaceAfter, LineSpacing, LineMultiple, TabKind, TabLeader, TabStop, Keep,
  PageBreakBefore, InTable, TableDepth, RowDefaults, RowGap, RowLeft, RowPadding, RowPaddingUnit,
  CellRight, CellBorder, OtherBorder,
  BorderStyle, BorderNone, BorderWidth, BorderColour, CellShading, Cell, NestedCell, Row,
  NestedRow, Picture, PictureKind, PictureWidth, PictureHeight, PictureGoalWidth,
  PictureGoalHeight, PictureScaleX, PictureScaleY, ShapePicture, NonShapePicture, ListMarker,
  OldList, OldListNumbering, OldListContinues, OldListStart, ListOverride, ListLevel, ListTable,
  ListOverrideTable, ListDefinition, ListLevelDefinition, LevelNumbering, ListId, ByteClass,
  AssociatedFont, NestedRowProperties,
};

// The action together with the fixed argument the table gives a word (an alignment, a character, a
// style), which is distinct from the token's own numeric parameter.
struct Word {
  Action action;
  int arg = 0;
};

// The table is built on the first call and kept in a function-local static; its keys view string
// literals, so they stay valid for the life of the program.
const std::unordered_map<std::string_view, Word>& words() {
  static const std::unordered_map<std::string_view, Word> table = [] {
    std::unordered_map<std::string_view, Word> t = {
        {"b", {Action::Bold}}, {"i", {Action::Italic}}, {"v", {Action::Hidden}},
        {"strike", {Action::Strike}},
        {"striked", {Action::Strike}}, {"ulnone", {Action::UnderlineOff}},
        {"f", {Action::Font}}, {"fs", {Action::FontSize}}, {"cf", {Action::Colour}},
        {"highlight", {Action::Highlight}}, {"cb", {Action::Highlight}},
        {"chcbpat", {Action::Highlight}}, {"plain", {Action::Plain}},
        {"pard", {Action::ParagraphDefaults}},
        {"ql", {Action::Align, Qt::AlignLeft}}, {"qc", {Action::Align, Qt::AlignHCenter}},
        {"qr", {Action::Align, Qt::AlignRight}}, {"qj", {Action::Align, Qt::AlignJustify}},
        {"li", {Action::LeftIndent}}, {"ri", {Action::RightIndent}},
        {"fi", {Action::FirstIndent}},
        {"par", {Action::Paragraph}}, {"row", {Action::Row}},
        {"nestrow", {Action::NestedRow}},
        {"line", {Action::Character, 0x2028}}, {"tab", {Action::Character, '\t'}},
        {"cell", {Action::Cell}}, {"nestcell", {Action::NestedCell}},
        {"emdash", {Action::Character, 0x2014}}, {"endash", {Action::Character, 0x2013}},
        {"lquote", {Action::Character, 0x2018}}, {"rquote", {Action::Character, 0x2019}},
        {"ldblquote", {Action::Character, 0x201C}},
        {"rdblquote", {Action::Character, 0x201D}}, {"bullet", {Action::Character, 0x2022}},
        {"emspace", {Action::Character, 0x2003}}, {"enspace", {Action::Character, 0x2002}},
        {"qmspace", {Action::Character, 0x2005}},
        {"u", {Action::UnicodeCharacter}}, {"uc", {Action::UnicodeSkip}},
        {"deff", {Action::DefaultFont}},
        {"fonttbl", {Action::FontTable}}, {"colortbl", {Action::ColourTable}},
        {"fnil", {Action::FontFamily, QFont::AnyStyle}},
        {"froman", {Action::FontFamily, QFont::Serif}},
        {"fswiss", {Action::FontFamily, QFont::SansSerif}},
        {"fmodern", {Action::FontFamily, QFont::TypeWriter}},
        {"fscript", {Action::FontFamily, QFont::Cursive}},
        {"fdecor", {Action::FontFamily, QFont::Decorative}},
        {"red", {Action::Red}}, {"green", {Action::Green}}, {"blue", {Action::Blue}},
        {"ansi", {Action::DocumentCodePage, kWindows1252}},
        {"mac", {Action::DocumentCodePage, kMacRoman}},
        {"pc", {Action::DocumentCodePage, 437}}, {"pca", {Action::DocumentCodePage, 850}},
        {"ansicpg", {Action::DocumentCodePage}}, {"fcharset", {Action::Charset}},
        {"cpg", {Action::FontCodePage}},
        {"sb", {Action::SpaceBefore}}, {"sa", {Action::SpaceAfter}},
        {"sl", {Action::LineSpacing}}, {"slmult", {Action::LineMultiple}},
        {"tqr", {Action::TabKind, QTextOption::RightTab}},
        {"tqc", {Action::TabKind, QTextOption::CenterTab}},
        {"tqdec", {Action::TabKind, QTextOption::DelimiterTab}},
        {"tldot", {Action::TabLeader, 1}}, {"tlhyph", {Action::TabLeader, 2}},
        {"tlul", {Action::TabLeader, 3}}, {"tlth", {Action::TabLeader, 4}},
        {"tleq", {Action::TabLeader, 5}}, {"tlmdot", {Action::TabLeader, 6}},
        {"tx", {Action::TabStop}}, {"tb", {Action::TabStop}},
        {"keep", {Action::Keep}}, {"pagebb", {Action::PageBreakBefore}},
        {"intbl", {Action::InTable}}, {"itap", {Action::TableDepth}},
        {"trowd", {Action::RowDefaults}}, {"trgaph", {Action::RowGap}},
        {"trleft", {Action::RowLeft}},
        {"trpaddt", {Action::RowPadding, 0}}, {"trpaddl", {Action::RowPadding, 1}},
        {"trpaddb", {Action::RowPadding, 2}}, {"trpaddr", {Action::RowPadding, 3}},
        {"trpaddft", {Action::RowPaddingUnit, 0}}, {"trpaddfl", {Action::RowPaddingUnit, 1}},
        {"trpaddfb", {Action::RowPaddingUnit, 2}}, {"trpaddfr", {Action::RowPaddingUnit, 3}},
        {"cellx", {Action::CellRight}},
        {"clbrdrt", {Action::CellBorder, 0}}, {"clbrdrl", {Action::CellBorder, 1}},
        {"clbrdrb", {Action::CellBorder, 2}}, {"clbrdrr", {Action::CellBorder, 3}},
        {"brdrt", {Action::OtherBorder}}, {"brdrl", {Action::OtherBorder}},
        {"brdrb", {Action::OtherBorder}}, {"brdrr", {Action::OtherBorder}},
        {"box", {Action::OtherBorder}}, {"brsp", {Action::OtherBorder}},
        {"trbrdrt", {Action::OtherBorder}}, {"trbrdrl", {Action::OtherBorder}},
        {"trbrdrb", {Action::OtherBorder}}, {"trbrdrr", {Action::OtherBorder}},
        {"trbrdrh", {Action::OtherBorder}}, {"trbrdrv", {Action::OtherBorder}},
        {"brdrnone", {Action::BorderNone}}, {"brdrnil", {Action::BorderNone}},
        {"brdrw", {Action::BorderWidth}}, {"brdrcf", {Action::BorderColour}},
        {"clcbpat", {Action::CellShading}},
        {"pict", {Action::Picture}},
        {"picw", {Action::PictureWidth}}, {"pich", {Action::PictureHeight}},
        {"picwgoal", {Action::PictureGoalWidth}}, {"pichgoal", {Action::PictureGoalHeight}},
        {"picscalex", {Action::PictureScaleX}}, {"picscaley", {Action::PictureScaleY}},
        {"shppict", {Action::ShapePicture}}, {"nonshppict", {Action::NonShapePicture}},
        {"pntext", {Action::ListMarker}}, {"listtext", {Action::ListMarker}},
        {"pn", {Action::OldList}},
        {"pnlvlblt", {Action::OldListNumbering, QTextListFormat::ListDisc}},
        {"pndec", {Action::OldListNumbering, QTextListFormat::ListDecimal}},
        {"pnlcltr", {Action::OldListNumbering, QTextListFormat::ListLowerAlpha}},
        {"pnucltr", {Action::OldListNumbering, QTextListFormat::ListUpperAlpha}},
        {"pnlcrm", {Action::OldListNumbering, QTextListFormat::ListLowerRoman}},
        {"pnucrm", {Action::OldListNumbering, QTextListFormat::ListUpperRoman}},
        {"pnlvlcont", {Action::OldListContinues}}, {"pnstart", {Action::OldListStart}},
        {"ls", {Action::ListOverride}}, {"ilvl", {Action::ListLevel}},
        {"listtable", {Action::ListTable}}, {"listoverridetable", {Action::ListOverrideTable}},
        {"list", {Action::ListDefinition}}, {"listlevel", {Action::ListLevelDefinition}},
        {"levelnfc", {Action::LevelNumbering}}, {"levelnfcn", {Action::LevelNumbering}},
        {"listid", {Action::ListId}},
        {"loch", {Action::ByteClass, 0}}, {"hich", {Action::ByteClass, 1}},
        {"dbch", {Action::ByteClass, 2}}, {"rtlch", {Action::ByteClass, 0}},
        {"ltrch", {Action::ByteClass, 0}}, {"af", {Action::AssociatedFont}},
        {"nesttableprops", {Action::NestedRowProperties}},
    };
    // For these words pictureWord stores the word itself, plus any parameter, as the picture's
    // kind.
    for (std::string_view kind : {"pngblip", "jpegblip", "emfblip", "wmetafile", "macpict",
                                  "pmmetafile", "dibitmap", "wbitmap"})
      t.emplace(kind, Word{Action::PictureKind});
    // Any of these styles gives the current cell border a width of 10 twips when it has none yet;
    // the styles themselves are not told apart.
    for (std::string_view style : {"brdrs", "brdrth", "brdrsh", "brdrdb", "brdrdot", "brdrdash",
                                   "brdrhair", "brdrinset", "brdroutset", "brdrtriple",
                                   "brdrdashsm", "brdrdashd", "brdrdashdd", "brdrwavy",
                                   "brdrengrave", "brdremboss", "brdrframe"})
      t.emplace(style, Word{Action::BorderStyle});
    // Every underline variant becomes plain underline.
    for (std::string_view ul : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave",
                                "ulldash", "ulth", "ulthd", "ulthdash", "ulthdashd",
                                "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
      t.emplace(ul, Word{Action::Underline});
    // Destinations whose contents are not text of the document.
    for (std::string_view skip :
         {"shp", "object", "fldinst", "stylesheet", "info",
          "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf",
          "footnote", "annotation", "xe", "tc", "txe", "rxe", "pnseclvl", "revtbl", "rsidtbl", "filetbl", "template", "ftnsep", "ftnsepc",
          "ftncn", "aftnsep", "aftnsepc", "aftncn", "do", "docvar", "userprops", "themedata",
          "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "generator",
          "nonesttables"})
      t.emplace(skip, Word{Action::SkipDestination});
    return t;
  }();
  return table;
}

// Compared with == both to decide when run_ must be flushed and to find cached formats, so each
// field that affects the format has to be here.
struct CharState {
  int font = -1;  // the document's default font
  // 24 half-points is 12 pt; \plain and an \fs without a parameter come back to this.
  int halfPoints = 24;
  int colour = 0;  // 0: automatic
  // A colour table index, like colour; 0 and indexes outside the table set no background.
  int highlight = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  bool hidden = false;
  bool operator==(const CharState&) const = default;
};

// One tab stop as \tx or \tb gives it, with the kind and leader that the words before it set.
struct TabStop {
  int twips = 0;
  QTextOption::TabType kind = QTextOption::LeftTab;
  int leader = 0;  // none, dots, hyphens, underline, thick line, equal signs, middle dots
};

// Copied into each group's state and into lastParagraph_; \pard resets all of it, the tab stops
// and list settings included.
struct ParagraphState {
  Qt::Alignment alignment = Qt::AlignLeft;
  int leftTwips = 0;
  int rightTwips = 0;
  int firstLineTwips = 0;
  int spaceBeforeTwips = 0;
  int spaceAfterTwips = 0;
  int lineSpacing = 0;  // \sl: 0 single, else twips (negative: exactly) or with \slmult 240ths
  bool lineMultiple = false;
  bool keep = false;
  bool pageBreakBefore = false;
  // 0 outside tables; \intbl makes it at least 1, and \itap sets it between 0 and kMaxTableDepth.
  int tableDepth = 0;
  ListParagraph list;
  // Only the first tabCount entries of tabs are in use.
  std::size_t tabCount = 0;
  std::array<TabStop, kMaxTabStops> tabs;
  TabStop nextTab;  // what \tqr, \tldot and the like said about the \tx to come
};

// Where characters of the current group go: character() and text() route by it, and Skip drops
// everything except a starred destination word.
enum class Destination {
  Text, FontTable, ColourTable, Skip, Picture, ListMarker, OldList, ListTable, ListOverrideTable,
};

// Which font encoded bytes are read in: after \hich the high-ANSI font, after \dbch the
// double-byte font (each set by \af or \f after the word), else the character font.
enum class ByteClass { Low, High, Double };

// Fonts set by \af or \f while \hich or \dbch is in force; -1 means the character font's code page
// is used.
struct ByteFonts {
  ByteClass current = ByteClass::Low;
  int high = -1;  // -1: the character font
  int doubleByte = -1;
};

struct GroupState {
  CharState chars;
  ParagraphState paragraph;
  ByteFonts byteFonts;
  Destination destination = Destination::Text;
  int unicodeSkip = 1;
};

// One font table entry; its name is gathered character by character and committed at ";" or at the
// "}" that closes it.
struct FontEntry {
  QString name;
  QFont::StyleHint hint = QFont::AnyStyle;
  int codePage = 0;  // 0: the document's
};

// Word processors mark other symbol fonts the same way, but only this one's glyphs are known.
bool isSymbolFont(const FontEntry& f) {
  // Both the Symbol code page and the name "Symbol", compared without case, are required.
  return f.codePage == kSymbolCodePage && f.name.compare(u"Symbol", Qt::CaseInsensitive) == 0;
}

// Characters a document cannot hold as text: object and frame markers, and NUL.
bool isMarker(char16_t c) {
  return c == 0 || c == 0xFDD0 || c == 0xFDD1 || c == QChar::ObjectReplacementCharacter;
}

// A word with no parameter, or a nonzero one, turns its property on: \b turns bold on and \b0
// turns it off.
bool isOn(const Token& t) { return !t.hasParam || t.param != 0; }
// Length parameters are clamped to plus or minus 22 inches.
int twips(const Token& t) { return std::clamp(t.param, -kMaxTwips, kMaxTwips); }

// Reads one document: it is built on the document and run once. Members are initialised in
// declaration order, and cursor_ is declared before tables_, so tables_ receives a cursor that is
// already set up.
class Reader {
 public:
  explicit Reader(QTextDocument& doc) : cursor_(&doc), tables_(cursor_) {}

  // All edits happen inside one edit block on the cursor. The loop stops at the end of the tokens
  // or once the outermost group has closed.
  void run(std::string_view rtf) {
    cursor_.beginEditBlock();
    Lexer lexer(rtf);
    // Whatever follows the group that holds the document is not part of it.
    for (Token t = lexer.next(); t.kind != Token::Kind::End && !documentClosed_; t = lexer.next())
      handle(t);
    // finish runs before the edit block ends, so the last run and any open tables still go into
    // the document.
    finish();
    cursor_.endEditBlock();
  }

 private:
  void handle(const Token& t) {
    // starred_ holds for the one token after \* only; exchange clears it whatever that token turns
    // out to be.
    const bool starred = std::exchange(starred_, false);
    switch (t.kind) {
      case Token::Kind::GroupStart: return openGroup();
      case Token::Kind::GroupEnd: return closeGroup();
      case Token::Kind::Text: return text(t.word);
      case Token::Kind::ControlWord:
        // Binary data (from \bin) arrives attached to its control word and is appended to the
        // picture, even when the word itself is swallowed as a fallback.
        if (state_.destination == Destination::Picture && !t.binary.empty())
          picture_.data.append(t.binary.data(), qsizetype(t.binary.size()));
        if (!swallowedAsFallback()) controlWord(t, starred);
        return;
      case Token::Kind::ControlSymbol:
        if (!swallowedAsFallback()) controlSymbol(t.symbol);
        return;
      case Token::Kind::HexByte:
        if (!swallowedAsFallback() && state_.destination != Destination::Skip) encodedByte(t.byte);
        return;
      case Token::Kind::End: return;
    }
  }

  // After \uN the next characters are the replacement for readers without Unicode.
  bool swallowedAsFallback() {
    if (fallbackLeft_ == 0) return false;
    --fallbackLeft_;
    return true;
  }

  // Past the depth limit groups are flattened: their formatting leaks, their text stays.
  void openGroup() {
    // A pending fallback count or lead byte never spans a group boundary.
    fallbackLeft_ = 0;
    leadByte_ = 0;
    // Past 1000 levels nothing is pushed; flattenedDepth_ counts these groups so that their "}"
    // restore nothing.
    if (stack_.size() >= kMaxGroupDepth) {
      ++flattenedDepth_;
      return;
    }
    stack_.push_back(state_);
  }

  // A "}" without its "{" is ignored, and so is a missing "}" at the end.
  void closeGroup() {
    fallbackLeft_ = 0;
    leadByte_ = 0;
    if (flattenedDepth_ > 0) {
      --flattenedDepth_;
      return;
    }
    // A "}" with nothing pushed does nothing, and state_ stays as it is.
    if (stack_.empty()) return;
    // An entry may lack its ";" before the "}" that closes it.
    if (state_.destination == Destination::FontTable && !fontBeingRead_.name.isEmpty())
      commitFont();
    // The closing destination is kept because the next line restores the parent's destination.
    const Destination closing = state_.destination;
    state_ = stack_.back();
    stack_.pop_back();
    // An empty stack means the document's own group has closed; run stops reading there.
    documentClosed_ = stack_.empty();
    // A parent with the same destination means the group was nested inside it (a group within a
    // picture, say), so nothing ends here.
    if (closing == state_.destination) return;
    if (closing == Destination::Picture) endPicture();
    // A closing \pn group, unless \pnlvlcont was seen, numbers the paragraph with the style and
    // start it collected; ownGroup marks that this paragraph set it itself.
    if (closing == Destination::OldList && !oldListContinues_) {
      state_.paragraph.list.numbered = true;
      state_.paragraph.list.numbering = oldListNumbering_;
      state_.paragraph.list.start = oldListStart_;
      state_.paragraph.list.ownGroup = true;
    }
  }

  // Destinations behind \* that this reader understands are read; the others are skipped.
  void controlWord(const Token& t, bool starred) {
    // Any control word drops a pending lead byte.
    leadByte_ = 0;
    const auto found = words().find(t.word);
    // Inside Skip, only a starred word naming a destination this reader handles restores the
    // destination saved at \*. For example, in {\*\shppict ...}, \* sets Skip and \shppict is
    // starred, so the destination returns to Text; every other word is ignored there.
    if (state_.destination == Destination::Skip) {
      if (!starred || found == words().end() || !isStarredDestination(found->second.action))
        return;
      state_.destination = beforeStar_;
    }
    if (found != words().end()) apply(found->second, t);
  }

  // These are the destinations that are read even when introduced by \*.
  static bool isStarredDestination(Action a) {
    return a == Action::ShapePicture || a == Action::OldList || a == Action::ListTable ||
           a == Action::ListOverrideTable || a == Action::NestedRowProperties;
  }

  void apply(Word word, const Token& t) {
    CharState& c = state_.chars;
    switch (word.action) {
      case Action::Bold: c.bold = isOn(t); break;
      case Action::Italic: c.italic = isOn(t); break;
      case Action::Hidden: c.hidden = isOn(t); break;
      case Action::Underline: c.underline = isOn(t); break;
      case Action::UnderlineOff: c.underline = false; break;
      case Action::Strike: c.strike = isOn(t); break;
      // \f without a parameter selects font 0, and negative numbers are raised to 0.
      case Action::Font: font(t.hasParam ? std::max(t.param, 0) : 0); break;
      // \fs counts half-points and is clamped to 2..3276; with no parameter it returns to 24 (12
      // pt).
      case Action::FontSize: c.halfPoints = t.hasParam ? std::clamp(t.param, 2, 3276) : 24; break;
      case Action::Colour: c.colour = t.param; break;
      case Action::Highlight: c.highlight = t.param; break;
      // \plain resets the character state and the byte fonts but leaves the paragraph state alone.
      case Action::Plain:
        c = CharState();
        state_.byteFonts = ByteFonts();
        break;
      case Action::ByteClass: state_.byteFonts.current = ByteClass(word.arg); break;
      case Action::AssociatedFont: byteFont(std::max(t.param, 0)); break;
      case Action::ParagraphDefaults:
      case Action::Align:
      case Action::LeftIndent:
      case Action::RightIndent:
      case Action::FirstIndent: paragraphProperty(word, t); break;
      case Action::Paragraph: paragraphBreak(); break;
      case Action::Character: character(static_cast<char16_t>(word.arg)); break;
      case Action::UnicodeCharacter: unicodeCharacter(t.param); break;
      case Action::UnicodeSkip: state_.unicodeSkip = std::clamp(t.param, 0, 255); break;
      case Action::DefaultFont:
        // The default font changes what font -1 resolves to, so the cached formats built with the
        // old default are dropped.
        defaultFont_ = std::max(t.param, 0);
        formats_.clear();
        break;
      case Action::FontTable: state_.destination = Destination::FontTable; break;
      case Action::ColourTable: state_.destination = Destination::ColourTable; break;
      case Action::SkipDestination: state_.destination = Destination::Skip; break;
      case Action::FontFamily:
        // Family words count only inside the font table, on the entry being read.
        if (state_.destination == Destination::FontTable)
          fontBeingRead_.hint = QFont::StyleHint(word.arg);
        break;
      case Action::Red: colourComponent(t, &QColor::setRed); break;
      case Action::Green: colourComponent(t, &QColor::setGreen); break;
      case Action::Blue: colourComponent(t, &QColor::setBlue); break;
      case Action::DocumentCodePage:
        // \ansi, \mac, \pc and \pca carry their page in the table's argument; \ansicpgN has
        // argument 0, so it uses N. textPage_ is cleared so the next lookup picks up the new page.
        documentCodePage_ = word.arg != 0 ? word.arg : t.param;
        textPage_ = nullptr;
        break;
      case Action::Charset:
        if (state_.destination == Destination::FontTable)
          fontBeingRead_.codePage = codePageOfCharset(t.param);
        break;
      case Action::FontCodePage:
        if (state_.destination == Destination::FontTable) fontBeingRead_.codePage = t.param;
        break;
      default:
        // Each of these returns false for actions it does not handle, so an action falls through
        // to the next; paragraphProperty ignores whatever is left.
        if (!tableWord(word, t) && !pictureWord(word, t) && !listWord(word, t))
          paragraphProperty(word, t);
        break;
    }
  }

  // Rows are defined for the depth of the paragraph they come in: a nested table's rows in
  // the paragraphs of its cells.
  RowDefinition& definedRow() {
    // Depth 0 paragraphs define rows for depth 1, and depths above kMaxTableDepth share the
    // deepest entry.
    return rows_[std::size_t(std::clamp(state_.paragraph.tableDepth, 1, kMaxTableDepth))];
  }

  // Row and cell definitions, and the ends of cells and rows.
  bool tableWord(Word word, const Token& t) {
    switch (word.action) {
      // \trowd starts a fresh definition for the current depth and drops any cell properties and
      // border that were being set.
      case Action::RowDefaults:
        definedRow() = RowDefinition();
        cellBeingDefined_ = CellDefinition();
        border_ = nullptr;
        break;
      case Action::RowGap: definedRow().gap = twips(t); break;
      case Action::RowLeft: definedRow().left = twips(t); break;
      case Action::RowPadding:
        // The argument picks top, left, bottom or right; the padding is clamped to 0..1440 twips.
        definedRow().padding[std::size_t(word.arg)].twips = std::clamp(t.param, 0, 1440);
        break;
      case Action::RowPaddingUnit:
        // Only unit 3 counts the padding as twips.
        definedRow().padding[std::size_t(word.arg)].inTwips = t.param == 3;
        break;
      case Action::CellRight:
        // Cell properties gather in cellBeingDefined_ until \cellx gives the right edge; the cell
        // is then appended to the row, unless the row is full, and a fresh cell begins.
        cellBeingDefined_.right = std::clamp(t.param, -kMaxTwips, kMaxRowTwips);
        if (definedRow().cells.size() < kMaxTableEntries)
          definedRow().cells.push_back(cellBeingDefined_);
        cellBeingDefined_ = CellDefinition();
        border_ = nullptr;
        break;
      // border_ points into cellBeingDefined_, and it is cleared whenever that cell is pushed or
      // reset, so it never outlives the cell it describes.
      case Action::CellBorder: border_ = &cellBeingDefined_.borders[std::size_t(word.arg)]; break;
      // Paragraph, box and row border words clear border_, so the style, width and colour words
      // after them change no cell border.
      case Action::OtherBorder: border_ = nullptr; break;
      case Action::BorderStyle:
        if (border_ != nullptr && border_->twips == 0) border_->twips = 10;
        break;
      case Action::BorderNone:
        if (border_ != nullptr) border_->twips = 0;
        break;
      case Action::BorderWidth:
        if (border_ != nullptr) border_->twips = std::clamp(t.param, 1, 255);
        break;
      case Action::BorderColour:
        if (border_ != nullptr) border_->colour = colour(t.param);
        break;
      case Action::CellShading: cellBeingDefined_.shading = colour(t.param); break;
      case Action::Cell: cellEnd(1); break;
      // \nestcell and \nestrow act on at least depth 2, and deeper when the paragraph says so.
      case Action::NestedCell: cellEnd(std::max(state_.paragraph.tableDepth, 2)); break;
      case Action::Row: rowEnd(1); break;
      case Action::NestedRow: rowEnd(std::max(state_.paragraph.tableDepth, 2)); break;
      default: return false;
    }
    return true;
  }

  bool pictureWord(Word word, const Token& t) {
    switch (word.action) {
      case Action::Picture:
        // \pict starts a picture only in body text; elsewhere it is ignored.
        if (state_.destination != Destination::Text) break;
        state_.destination = Destination::Picture;
        picture_ = Picture();
        pictureNibble_ = -1;
        break;
      case Action::PictureKind:
        // A parameter is appended to the kind: \wmetafile8 gives "wmetafile8".
        picture_.kind = QByteArray(t.word.data(), qsizetype(t.word.size()));
        if (t.hasParam) picture_.kind += QByteArray::number(t.param);
        break;
      case Action::PictureWidth: picture_.width = std::clamp(t.param, 0, 1 << 20); break;
      case Action::PictureHeight: picture_.height = std::clamp(t.param, 0, 1 << 20); break;
      case Action::PictureGoalWidth: picture_.goalWidth = twips(t); break;
      case Action::PictureGoalHeight: picture_.goalHeight = twips(t); break;
      case Action::PictureScaleX: picture_.scaleX = std::clamp(t.param, 1, 1000); break;
      case Action::PictureScaleY: picture_.scaleY = std::clamp(t.param, 1, 1000); break;
      // pictureFromShape_ is true only right after endPicture has placed a picture and before any
      // text; \shppict clears it so that its own picture starts fresh.
      case Action::ShapePicture: pictureFromShape_ = false; break;
      // A picture offered twice is shown once: the second offer is for older readers.
      case Action::NonShapePicture:
        // When a picture has just been placed, the \nonshppict copy that follows is skipped, and
        // the flag is cleared either way.
        if (std::exchange(pictureFromShape_, false)) state_.destination = Destination::Skip;
        break;
      default: return false;
    }
    return true;
  }

  bool listWord(Word word, const Token& t) {
    ListParagraph& list = state_.paragraph.list;
    switch (word.action) {
      case Action::ListMarker:
        // The marker destination starts only from body text, but marker_ is cleared either way.
        if (state_.destination == Destination::Text) state_.destination = Destination::ListMarker;
        marker_.clear();
        break;
      case Action::OldList:
        // \pn starts old-style numbering afresh: decimal, not continuing, starting at 0.
        state_.destination = Destination::OldList;
        oldListNumbering_ = QTextListFormat::ListDecimal;
        oldListContinues_ = false;
        oldListStart_ = 0;
        break;
      case Action::OldListNumbering:
        oldListNumbering_ = QTextListFormat::Style(word.arg);
        break;
      case Action::OldListContinues: oldListContinues_ = true; break;
      case Action::OldListStart: oldListStart_ = std::clamp(t.param, 0, 1 << 20); break;
      case Action::ListOverride:
        // Inside the override table \lsN links override N to the last \listid; elsewhere it
        // selects the paragraph's override.
        if (state_.destination == Destination::ListOverrideTable)
          lists_.defineOverride(t.param, listId_);
        else
          list.override = std::clamp(t.param, 0, kMaxListOverride);
        break;
      // List levels are clamped to 0..8, the nine levels levelNumbering_ holds.
      case Action::ListLevel: list.level = std::clamp(t.param, 0, 8); break;
      case Action::ListTable: state_.destination = Destination::ListTable; break;
      case Action::ListOverrideTable: state_.destination = Destination::ListOverrideTable; break;
      case Action::ListDefinition:
        // \list starts a new definition, resetting the level count and every level's numbering.
        levelsDefined_ = 0;
        levelNumbering_.fill(0);
        break;
      case Action::ListLevelDefinition: ++levelsDefined_; break;
      case Action::LevelNumbering:
        // \levelnfc applies to the most recent \listlevel; levels past the ninth are not recorded.
        if (levelsDefined_ > 0 && levelsDefined_ <= int(levelNumbering_.size()))
          levelNumbering_[std::size_t(levelsDefined_ - 1)] = t.param;
        break;
      case Action::ListId:
        listId_ = t.param;
        // In the list table \listid defines the levels read so far for that id, at most nine.
        if (state_.destination == Destination::ListTable) {
          for (int level = 0; level < std::min(levelsDefined_, 9); ++level)
            lists_.defineLevel(listId_, level, levelNumbering_[std::size_t(level)]);
        }
        break;
      default: return false;
    }
    return true;
  }

  void paragraphProperty(Word word, const Token& t) {
    ParagraphState& p = state_.paragraph;
    switch (word.action) {
      // \pard restores every paragraph property, including tab stops, list settings and table
      // depth.
      case Action::ParagraphDefaults: p = ParagraphState(); break;
      case Action::Align: p.alignment = Qt::Alignment::fromInt(word.arg); break;
      case Action::LeftIndent: p.leftTwips = twips(t); break;
      case Action::RightIndent: p.rightTwips = twips(t); break;
      case Action::FirstIndent: p.firstLineTwips = twips(t); break;
      case Action::SpaceBefore: p.spaceBeforeTwips = std::max(twips(t), 0); break;
      case Action::SpaceAfter: p.spaceAfterTwips = std::max(twips(t), 0); break;
      case Action::LineSpacing: p.lineSpacing = twips(t); break;
      case Action::LineMultiple: p.lineMultiple = isOn(t); break;
      case Action::TabKind: p.nextTab.kind = QTextOption::TabType(word.arg); break;
      case Action::TabLeader: p.nextTab.leader = word.arg; break;
      case Action::TabStop:
        p.nextTab.twips = std::max(twips(t), 0);
        if (p.tabCount < kMaxTabStops) p.tabs[p.tabCount++] = p.nextTab;
        p.nextTab = TabStop();
        break;
      case Action::Keep: p.keep = isOn(t); break;
      case Action::PageBreakBefore: p.pageBreakBefore = isOn(t); break;
      case Action::InTable: p.tableDepth = std::max(p.tableDepth, 1); break;
      case Action::TableDepth: p.tableDepth = std::clamp(t.param, 0, kMaxTableDepth); break;
      // Words that reach here unhandled change nothing and leave lastParagraph_ as it is.
      default: return;
    }
    // lastParagraph_ follows the paragraph state most recently changed or used; finish applies it
    // to the final block.
    lastParagraph_ = p;
  }

  void controlSymbol(char symbol) {
    // Escaped backslash and braces are literal bytes; they go through plainByte so a pending lead
    // byte can pair with them.
    if (symbol == '\\' || symbol == '{' || symbol == '}')
      return plainByte(static_cast<unsigned char>(symbol));
    leadByte_ = 0;
    switch (symbol) {
      case '~': return character(0x00A0);
      case '-': return character(0x00AD);
      case '_': return character(0x2011);
      case '*':
        // After \* the destination is Skip until a starred destination word restores the one kept
        // in beforeStar_.
        beforeStar_ = std::exchange(state_.destination, Destination::Skip);
        starred_ = true;
        return;
      // An escaped line end is a paragraph break in body text.
      case '\n': case '\r': return character('\n');
      default: return;
    }
  }

  // \uN is a signed 16-bit number: negative values stand for the upper half.
  void unicodeCharacter(int value) {
    if (value < 0) value += 0x10000;
    if (value > 0 && value <= 0xFFFF) character(shownCharacter(static_cast<char16_t>(value)));
    fallbackLeft_ = state_.unicodeSkip;
  }

  // Unicode writers address the Symbol font through the private range; the text is what it shows.
  char16_t shownCharacter(char16_t c) {
    // Only F020..F0FF under the Symbol code page is mapped; a zero from symbolCharacter means no
    // mapping, and the character stays as it is.
    if (c < 0xF020 || c > 0xF0FF || currentCodePage().number() != kSymbolCodePage) return c;
    const char16_t shown = CodePage::symbolCharacter(c);
    return shown != 0 ? shown : c;
  }

  // A byte of text in the code page in force. A double-byte character's lead byte waits for
  // the byte after it; anything else in between drops it.
  void encodedByte(unsigned char b) {
    if (leadByte_ != 0) {
      // The pair is decoded in the page the lead byte came in, and it may yield any number of
      // characters.
      const QString decoded = leadPage_->pair(std::exchange(leadByte_, 0), b);
      for (const QChar c : decoded) character(c.unicode());
      return;
    }
    CodePage& page = byteCodePage();
    // A lead byte produces nothing yet; leadPage_ keeps its page for the byte after it.
    if (page.isLeadByte(b)) {
      leadByte_ = b;
      leadPage_ = &page;
      return;
    }
    character(page.character(b));
  }

  // Some writers put a double-byte character's second byte as a plain character.
  void plainByte(unsigned char b) {
    // With a lead byte pending, a plain byte is treated as its trail byte.
    if (leadByte_ != 0) return encodedByte(b);
    character(b);
  }

  CodePage& byteCodePage() {
    const ByteFonts& fonts = state_.byteFonts;
    const int font = fonts.current == ByteClass::High     ? fonts.high
                     : fonts.current == ByteClass::Double ? fonts.doubleByte
                                                          : -1;
    // With no \hich or \dbch font, or outside body text, bytes use the character font's page.
    if (font < 0 || state_.destination != Destination::Text) return currentCodePage();
    const auto entry = fonts_.constFind(font);
    // A font number missing from the table falls back to the document's code page.
    return codePage(entry != fonts_.constEnd() ? codePageOf(*entry) : documentCodePage_);
  }

  CodePage& currentCodePage() {
    // Inside the font table, name bytes are read in the page the entry's \fcharset or \cpg set
    // before the name.
    if (state_.destination == Destination::FontTable) return codePage(codePageOf(fontBeingRead_));
    const int font = state_.chars.font < 0 ? defaultFont_ : state_.chars.font;
    // textPage_ caches the page for textPageFont_; it is recomputed when the font changes or when
    // a font commit or code page word clears it.
    if (textPage_ == nullptr || font != textPageFont_) {
      const auto entry = fonts_.constFind(font);
      textPage_ = &codePage(entry != fonts_.constEnd() ? codePageOf(*entry) : documentCodePage_);
      textPageFont_ = font;
    }
    return *textPage_;
  }

  int codePageOf(const FontEntry& f) const {
    // A code page of 0, or the Symbol page claimed by a font not named Symbol, falls back to the
    // document's page.
    if (f.codePage == 0 || (f.codePage == kSymbolCodePage && !isSymbolFont(f)))
      return documentCodePage_;
    return f.codePage;
  }

  CodePage& codePage(int number) {
    // knownCodePage maps the number to a supported one, and try_emplace builds each CodePage once.
    // The map keeps node addresses stable, so textPage_ and leadPage_ stay valid.
    const int known = knownCodePage(number);
    return codePages_.try_emplace(known, known).first->second;
  }

  void character(char16_t c) {
    switch (state_.destination) {
      case Destination::Text: return textCharacter(c);
      case Destination::FontTable: return fontNameCharacter(c);
      case Destination::ColourTable:
        // In the colour table only ";" matters, since the components arrive as control words.
        if (c == ';') commitColour();
        return;
      case Destination::ListMarker:
        // Tabs are left out of the marker, and it is capped at 32 characters.
        if (marker_.size() < kMaxMarkerLength && c != '\t') marker_.append(QChar(c));
        return;
      default: return;
    }
  }

  // Characters that would split a block on their own are paragraph breaks or nothing.
  void textCharacter(char16_t c) {
    // Line ends and paragraph separators break the paragraph; markers and hidden text are dropped.
    if (c == '\n' || c == '\r' || c == QChar::ParagraphSeparator) return paragraphBreak();
    if (isMarker(c) || state_.chars.hidden) return;
    startText();
    run_.append(QChar(c));
  }

  // Plain bytes: line ends are layout of the file, other control bytes are junk.
  void text(std::string_view bytes) {
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    for (; fallbackLeft_ > 0 && p != end; ++p) {
      if (*p != '\r' && *p != '\n') --fallbackLeft_;
    }
    switch (state_.destination) {
      case Destination::Text:
        // Hidden text is dropped whole.
        if (!state_.chars.hidden) documentText(p, end);
        return;
      case Destination::FontTable:
      case Destination::ColourTable:
      case Destination::ListMarker:
        // In these destinations bytes from 0x80 up are decoded through the code page, printable
        // ASCII passes as is, and control bytes are dropped.
        for (; p != end; ++p) {
          const auto b = static_cast<unsigned char>(*p);
          if (b >= 0x80) encodedByte(b);
          else if (b >= 0x20) plainByte(b);
        }
        return;
      case Destination::Picture: return pictureData(p, end);
      default: return;
    }
  }

  // Hexadecimal digits two by two; line ends and anything else between them do not count.
  void pictureData(const char* p, const char* end) {
    for (; p != end; ++p) {
      const int digit = hexDigit(*p);
      if (digit < 0) continue;
      // pictureNibble_ holds a high digit waiting for its partner, or -1. "4F" gives byte 0x4F,
      // and an odd digit at the end of a token pairs with the first digit of the next.
      if (pictureNibble_ < 0) {
        pictureNibble_ = digit;
      } else {
        picture_.data.append(char(pictureNibble_ * 16 + digit));
        pictureNibble_ = -1;
      }
    }
  }

  static int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  void endPicture() {
    // A picture with no kind or no data is dropped.
    if (picture_.kind.isEmpty() || picture_.data.isEmpty()) return;
    // The paragraph is placed and its text flushed first, so the picture lands after that text, in
    // the current table cell, with the current character format.
    placeParagraph(state_.paragraph.tableDepth);
    startText();
    flushRun();
    insertPicture(cursor_, picture_, charFormat(state_.chars));
    // Marks the picture as placed so that a following \nonshppict copy is skipped.
    pictureFromShape_ = true;
    picture_ = Picture();
  }

  void documentText(const char* p, const char* end) {
    // Under the Symbol page every byte is decoded, the ASCII range included.
    if (currentCodePage().number() == kSymbolCodePage) return symbolText(p, end);
    while (p != end) {
      // A pending lead byte takes the first byte that is not a line end.
      if (leadByte_ != 0) p = completePair(p, end);
      const char* start = p;
      while (p != end && *p >= 0x20 && *p < 0x7F) ++p;
      if (p != start) {
        startText();
        run_.append(QLatin1StringView(start, p - start));
      }
      // Any other byte, at most one, goes to textByte before the next ASCII stretch.
      if (p != end) textByte(static_cast<unsigned char>(*p++));
    }
  }

  // The Symbol font shows other characters for the letters too, so no byte passes unread.
  void symbolText(const char* p, const char* end) {
    const CodePage& symbol = currentCodePage();
    for (; p != end; ++p) {
      const auto b = static_cast<unsigned char>(*p);
      // Control bytes other than tab are dropped.
      if (b >= 0x20 || b == '\t') character(symbol.character(b));
    }
  }

  // Line ends of the file may come between a lead byte and the plain byte it pairs with.
  const char* completePair(const char* p, const char* end) {
    while (p != end && (*p == '\r' || *p == '\n')) ++p;
    if (p != end) encodedByte(static_cast<unsigned char>(*p++));
    return p;
  }

  void textByte(unsigned char b) {
    // Bytes from 0x80 up are decoded, tabs are kept, and other control bytes, line ends included,
    // are dropped.
    if (b >= 0x80) return encodedByte(b);
    if (b == '\t') {
      startText();
      run_.append(QChar('\t'));
    }
  }

  // Tables open and close, and rows and cells begin, as the paragraphs in them come.
  void placeParagraph(int depth) {
    // tables_ decides whether a paragraph at this depth needs a table, row or cell opened or
    // closed; when nothing changes, nothing happens.
    if (!tables_.needsPlacing(depth)) return;
    flushRun();
    const int before = tables_.depth();
    // When place made the block the text will go in, no new block is inserted, but that block
    // still needs its character format.
    if (tables_.place(depth, rows_)) {
      paragraphPending_ = false;
      blockCharsPending_ = true;
    }
    // A table inside a cell defines its rows after their cells; the next one starts afresh.
    for (int ended = std::max(tables_.depth() + 1, 2); ended <= before; ++ended)
      rows_[std::size_t(ended)] = RowDefinition();
  }

  void startText() {
    placeParagraph(state_.paragraph.tableDepth);
    // Text after a picture means a later \nonshppict is not a copy of it.
    pictureFromShape_ = false;
    startBlock();
    // The run is flushed only when the formatting changes, so runs of equal format are inserted
    // together.
    if (!(state_.chars == runChars_)) {
      flushRun();
      runChars_ = state_.chars;
    }
    lastParagraph_ = state_.paragraph;
  }

  void flushRun() {
    if (run_.isEmpty()) return;
    // The whole run is inserted with the format cached for runChars_.
    cursor_.insertText(run_, charFormat(runChars_));
    run_.resize(0);
  }

  // The block is created only when more text follows, so that the \par ending the last
  // paragraph adds no empty paragraph.
  void paragraphBreak() {
    // Paragraph breaks outside body text are ignored.
    if (state_.destination != Destination::Text) return;
    placeParagraph(state_.paragraph.tableDepth);
    endParagraph(state_.paragraph);
    // The new block is made by the next startBlock, or never if nothing follows.
    paragraphPending_ = true;
  }

  // A block takes the character format of its start, which sizes its list marker and, when
  // it is empty, its height. The blocks the document or its tables made have none yet.
  void startBlock() {
    if (std::exchange(paragraphPending_, false)) {
      // A pending paragraph becomes a new block that carries the current character format.
      cursor_.insertBlock(QTextBlockFormat(), charFormat(state_.chars));
    } else if (std::exchange(blockCharsPending_, false)) {
      // Otherwise the block the cursor is in (the document's first block or a cell's) receives its
      // character format once.
      cursor_.setBlockCharFormat(startingCharFormat());
    }
  }

  // A cell's first paragraph keeps its format in the cell's own, where a background is the
  // cell's shading: highlighted text there stays highlighted text and shades nothing.
  QTextCharFormat startingCharFormat() {
    QTextCharFormat f = charFormat(state_.chars);
    // At a cell's start the background is cleared, so a highlight does not become the cell's
    // shading.
    if (tables_.atCellStart()) f.clearBackground();
    return f;
  }

  void endParagraph(const ParagraphState& p) {
    flushRun();
    startBlock();
    // startBlock runs first so that even an empty paragraph gets its own block before its format
    // is set.
    cursor_.setBlockFormat(blockFormat(p));
    // A numbered or overridden paragraph joins a list with the marker text read for it; any other
    // paragraph interrupts the current list.
    if (p.list.numbered || p.list.override > 0) lists_.attach(cursor_, p.list, marker_);
    else lists_.interrupt();
    marker_.clear();
    state_.paragraph.list.ownGroup = false;  // a paragraph after this one takes its \pn over
    lastParagraph_ = p;
  }

  // \cell ends a cell even where no paragraph said it was in a table.
  void cellEnd(int depth) {
    // Only in body text; placing at the given depth opens the table and cell when no \intbl came
    // before.
    if (state_.destination != Destination::Text) return;
    placeParagraph(depth);
    endParagraph(state_.paragraph);
    tables_.endCell();
  }

  void rowEnd(int depth) {
    if (state_.destination != Destination::Text) return;
    // \row outside any table is a paragraph break; a \row deeper than the tables open is ignored;
    // if deeper tables are open, they are closed down to its depth first.
    if (tables_.depth() == 0) return paragraphBreak();
    if (tables_.depth() < depth) return;
    flushRun();
    if (tables_.depth() > depth) tables_.place(depth, rows_);
    // The row ends with the definition read for its depth.
    tables_.endRow(rows_[std::size_t(depth)]);
  }

  void finish() {
    flushRun();
    tables_.finish();
    // The last paragraph's format goes on the final block unless a break was pending (endParagraph
    // already formatted that paragraph) or the block would still need placing at another table
    // depth.
    if (!paragraphPending_ && !tables_.needsPlacing(lastParagraph_.tableDepth))
      cursor_.setBlockFormat(blockFormat(lastParagraph_));
  }

  void byteFont(int index) {
    ByteFonts& fonts = state_.byteFonts;
    // \af, and \f, set the high-ANSI or double-byte font only while \hich or \dbch is in force;
    // after \loch they change nothing here.
    if (fonts.current == ByteClass::High) fonts.high = index;
    if (fonts.current == ByteClass::Double) fonts.doubleByte = index;
  }

  void font(int index) {
    // Outside the font table \f selects the character font, and also the byte font while \hich or
    // \dbch is in force.
    if (state_.destination != Destination::FontTable) {
      state_.chars.font = index;
      byteFont(index);
      return;
    }
    // Inside the font table \f starts a new entry, committing the previous one if it has a name.
    if (!fontBeingRead_.name.isEmpty()) commitFont();
    fontNumber_ = index;
  }

  void fontNameCharacter(char16_t c) {
    // ";" ends the entry; control characters and markers are dropped, and names stop growing at
    // 256 characters.
    if (c == ';') return commitFont();
    if (c < 0x20 || isMarker(c)) return;
    if (fontBeingRead_.name.size() < kMaxFontNameLength) fontBeingRead_.name.append(QChar(c));
  }

  void commitFont() {
    // A new font can change both formats and code pages, so their caches are dropped.
    formats_.clear();
    textPage_ = nullptr;
    fontBeingRead_.name = fontBeingRead_.name.trimmed();
    // A nameless entry is not stored; a number already present is replaced, and a new number is
    // added only while the table holds fewer than 8192 entries.
    if (!fontBeingRead_.name.isEmpty() &&
        (fonts_.contains(fontNumber_) || std::size_t(fonts_.size()) < kMaxTableEntries))
      fonts_.insert(fontNumber_, fontBeingRead_);
    fontBeingRead_ = FontEntry();
  }

  void colourComponent(const Token& t, void (QColor::*set)(int)) {
    if (state_.destination != Destination::ColourTable) return;
    // The first component starts from black; an entry with no components stays an invalid QColor,
    // which means automatic.
    if (!colourBeingRead_.isValid()) colourBeingRead_ = QColor(0, 0, 0);
    (colourBeingRead_.*set)(std::clamp(t.param, 0, 255));
  }

  // An entry without components is "automatic", the colour the text would have anyway.
  void commitColour() {
    formats_.clear();
    // An entry's index is its position: the text before the first ";" is entry 0.
    if (colours_.size() < kMaxTableEntries) colours_.push_back(colourBeingRead_);
    colourBeingRead_ = QColor();
  }

  QColor colour(int index) const {
    // Index 0 and indexes outside the table give an invalid colour, so callers set no colour.
    if (index <= 0 || std::size_t(index) >= colours_.size()) return QColor();
    return colours_[std::size_t(index)];
  }

  // A document uses a handful of formats over and over; finding one is cheaper than building it.
  const QTextCharFormat& charFormat(const CharState& c) {
    // A linear search over at most 16 entries. The reference returned stays valid only until
    // formats_ changes, on the next miss or clear.
    for (const auto& [state, format] : formats_) {
      if (state == c) return format;
    }
    // When full, the oldest entry is erased before the new one is added.
    if (formats_.size() == kFormatCacheSize) formats_.erase(formats_.begin());
    formats_.emplace_back(c, buildCharFormat(c));
    return formats_.back().second;
  }

  QTextCharFormat buildCharFormat(const CharState& c) const {
    QTextCharFormat f;
    // Font -1 resolves to the default font; a font missing from the table sets no family.
    const auto entry = fonts_.constFind(c.font < 0 ? defaultFont_ : c.font);
    if (entry != fonts_.constEnd()) {
      f.setFontFamilies({entry->name});
      if (entry->hint != QFont::AnyStyle) f.setFontStyleHint(entry->hint);
    }
    // Half-points halved: \fs21 gives 10.5 pt.
    f.setFontPointSize(c.halfPoints / 2.0);
    if (c.bold) f.setFontWeight(QFont::Bold);
    if (c.italic) f.setFontItalic(true);
    if (c.underline) f.setFontUnderline(true);
    if (c.strike) f.setFontStrikeOut(true);
    if (const QColor fg = colour(c.colour); fg.isValid()) f.setForeground(fg);
    if (const QColor bg = colour(c.highlight); bg.isValid()) f.setBackground(bg);
    return f;
  }

  static QTextBlockFormat blockFormat(const ParagraphState& p) {
    QTextBlockFormat f;
    f.setAlignment(p.alignment);
    // Twips to pixels: \li720 gives a left margin of 48.
    f.setLeftMargin(double(p.leftTwips) / kTwipsPerPixel);
    f.setRightMargin(double(p.rightTwips) / kTwipsPerPixel);
    // A list's marker hangs in the space a negative first-line indent leaves.
    const bool listed = p.list.numbered || p.list.override > 0;
    // A list with a negative first-line indent keeps its text indent at 0, and the indent goes on
    // kListFirstIndentProperty for the list marker instead.
    const bool hanging = listed && p.firstLineTwips < 0;
    f.setTextIndent(hanging ? 0.0 : double(p.firstLineTwips) / kTwipsPerPixel);
    if (listed) f.setProperty(kListFirstIndentProperty, p.firstLineTwips);
    if (p.spaceBeforeTwips > 0) f.setTopMargin(double(p.spaceBeforeTwips) / kTwipsPerPixel);
    if (p.spaceAfterTwips > 0) f.setBottomMargin(double(p.spaceAfterTwips) / kTwipsPerPixel);
    lineSpacing(f, p);
    if (p.tabCount > 0) tabPositions(f, p);
    if (p.keep) f.setNonBreakableLines(true);
    if (p.pageBreakBefore) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return f;
  }

  // \slmult1 counts in 240ths of a line; else a positive \sl is the least height and a
  // negative one the exact height, in twips.
  static void lineSpacing(QTextBlockFormat& f, const ParagraphState& p) {
    if (p.lineSpacing == 0) return;
    if (p.lineMultiple) {
      // With \slmult1 the value counts in 240ths of a line: \sl360 gives 150% proportional height,
      // 240 sets nothing, and negative values are ignored.
      if (p.lineSpacing != kSingleLine && p.lineSpacing > 0)
        f.setLineHeight(p.lineSpacing * 100.0 / kSingleLine, QTextBlockFormat::ProportionalHeight);
    } else if (p.lineSpacing > 0) {
      // \sl300 gives a minimum line height of 20, and \sl-300 a fixed height of 20.
      f.setLineHeight(double(p.lineSpacing) / kTwipsPerPixel, QTextBlockFormat::MinimumHeight);
    } else {
      f.setLineHeight(double(-p.lineSpacing) / kTwipsPerPixel, QTextBlockFormat::FixedHeight);
    }
  }

  // The document draws no leaders; they are kept so that they are written back.
  static void tabPositions(QTextBlockFormat& f, const ParagraphState& p) {
    QList<QTextOption::Tab> tabs;
    QList<QVariant> leaders;
    bool led = false;
    for (std::size_t i = 0; i < p.tabCount; ++i) {
      const TabStop& tab = p.tabs[i];
      // Decimal tabs align on ".".
      const QChar delimiter = tab.kind == QTextOption::DelimiterTab ? QChar('.') : QChar();
      tabs.append(QTextOption::Tab(double(tab.twips) / kTwipsPerPixel, tab.kind, delimiter));
      leaders.append(tab.leader);
      led = led || tab.leader != 0;
    }
    f.setTabPositions(tabs);
    // Leaders are stored only when at least one tab has one.
    if (led) f.setProperty(kTabLeadersProperty, leaders);
  }

  QTextCursor cursor_;
  TableBuilder tables_;
  RowDefinitions rows_;
  CellDefinition cellBeingDefined_;
  CellBorder* border_ = nullptr;  // the cell border the border words describe
  Picture picture_;
  int pictureNibble_ = -1;
  // True only between a placed picture and the next text; it decides whether a \nonshppict copy is
  // skipped.
  bool pictureFromShape_ = false;
  ListBuilder lists_;
  QString marker_;
  QTextListFormat::Style oldListNumbering_ = QTextListFormat::ListDecimal;
  bool oldListContinues_ = false;
  int oldListStart_ = 0;
  int listId_ = 0;
  int levelsDefined_ = 0;
  std::array<int, 9> levelNumbering_{};
  bool starred_ = false;
  // The destination that \* replaced with Skip, restored by a starred destination word.
  Destination beforeStar_ = Destination::Text;
  GroupState state_;
  std::vector<GroupState> stack_;
  // Groups opened past kMaxGroupDepth that have not closed yet.
  int flattenedDepth_ = 0;
  bool documentClosed_ = false;
  int fallbackLeft_ = 0;

  QString run_;
  CharState runChars_;
  // The character format cache, oldest entry first.
  std::vector<std::pair<CharState, QTextCharFormat>> formats_;
  // A paragraph has ended, and its successor's block is made only when text, a picture or a
  // paragraph arrives.
  bool paragraphPending_ = false;
  bool blockCharsPending_ = true;  // the cursor's block has no character format of its own
  ParagraphState lastParagraph_;

  QHash<int, FontEntry> fonts_;
  int defaultFont_ = 0;
  int fontNumber_ = 0;
  FontEntry fontBeingRead_;
  std::vector<QColor> colours_;
  QColor colourBeingRead_;

  int documentCodePage_ = kWindows1252;
  std::map<int, CodePage> codePages_;  // a map, so that pointers into it stay valid
  CodePage* textPage_ = nullptr;       // the code page of textPageFont_
  int textPageFont_ = 0;
  // 0 means no lead byte is waiting; otherwise the next byte is decoded as its trail, in
  // leadPage_.
  unsigned char leadByte_ = 0;
  CodePage* leadPage_ = nullptr;
};

// The whole input is tried as UTF-8; if any of it is invalid, all of it is decoded as Windows-1252
// instead.
QString decodeText(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8(bytes);
  if (utf8.hasError()) text = cp1252::decode(bytes);
  return text;
}

void readPlainText(const QByteArray& bytes, QTextDocument& into) {
  QString text = decodeText(bytes);
  // CRLF is replaced before lone CR, so a CRLF becomes one line end and not two.
  text.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
  text.replace(QChar('\r'), QChar('\n'));
  into.setPlainText(text);
}

}  // namespace

void read(const QByteArray& rtf, QTextDocument& into) {
  // Input without the RTF signature replaces the document's contents as plain text.
  if (!rtf.startsWith("{\\rtf")) return readPlainText(rtf, into);
  // Undo is off while the document is cleared and filled, so none of it enters the undo history;
  // the previous setting is restored afterwards.
  const bool undo = into.isUndoRedoEnabled();
  into.setUndoRedoEnabled(false);
  into.clear();
  Reader(into).run(std::string_view(rtf.constData(), std::size_t(rtf.size())));
  into.setUndoRedoEnabled(undo);
}

}  // namespace platform::rtf
