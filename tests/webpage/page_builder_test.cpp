/*
 * Checks that BuildPage turns a PageContent and a LinkTable of backquote marks into one line of
 * HTML plus the list of files to copy beside it. The content helper fixes the title bar, paper
 * title and author, so whole pages can be compared against the kHead and kAuthor pieces. The
 * owners helper gives link n both the nth opening and the nth closing mark, each pointing to the
 * nth file. Most tests compare the whole page; the escaping and long-text tests check only the
 * fragment they are about.
 */
#include "webpage/page_builder.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using webpage::BuildPage;
using webpage::FileCopy;
using webpage::LinkTable;
using webpage::MarkOwner;
using webpage::PageContent;
using Side = MarkOwner::Side;

// Fixed start of every page built from content(); the escaping test changes the title fields and
// so checks fragments instead.
const QString kHead = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC\"-//W3CDTD HTML 3.0//EN\"><HTML><HEAD><TITLE>Essays</TITLE></HEAD>"
    "<BODY VLINK=\"BLUE\"><H1><CENTER><FONT COLOR=\"#0000CD\">My Dog</FONT></CENTER></H1>");
// The author heading as built when no author link file is set.
const QString kAuthor =
    QStringLiteral("<H2><CENTER><FONT COLOR=\"#DC143C\">Ann Lee</FONT></CENTER></H2>");

// Only text varies; the author link and audio fields stay empty unless a test sets them.
PageContent content(const QString& text) {
  PageContent page;
  page.titleBar = "Essays";
  page.paperTitle = "My Dog";
  page.author = "Ann Lee";
  page.text = text;
  return page;
}

// The owners of the marks of links 1, 2, ... in a row, each link leading to the next file.
std::vector<MarkOwner> owners(const QStringList& files) {
  // For files {a, b} this yields (1,Opening,a), (1,Closing,a), (2,Opening,b), (2,Closing,b), which
  // the tests pair with the backquotes of the text in order, so the text needs exactly two
  // backquotes per file.
  std::vector<MarkOwner> marks;
  for (int link = 1; link <= files.size(); ++link) {
    marks.push_back({link, Side::Opening, files[link - 1]});
    marks.push_back({link, Side::Closing, files[link - 1]});
  }
  return marks;
}
LinkTable linksOf(const QString& text, const QStringList& files) {
  return LinkTable(text, owners(files));
}

QString build(const PageContent& page, const LinkTable& links) {
  return BuildPage(page, links).html;
}
// No links, author link or audio, so the page holds only the fixed pieces and the text.
QString build(const QString& text) { return build(content(text), LinkTable()); }

TEST(PageBuilderTest, APlainPageIsOneLineOfTheFixedPiecesJoined) {
  // The pieces are joined with no line breaks, and the text sits in a single paragraph closed only
  // at the end.
  EXPECT_EQ(kHead + kAuthor + "<P>Rex is a dog.</P></BODY></HTML>", build("Rex is a dog."));
  const webpage::BuiltPage page = BuildPage(content("x"), LinkTable());
  // The file bytes are the html plus a CRLF, encoded as UTF-8.
  EXPECT_EQ((page.html + "\r\n").toUtf8(), webpage::PageFileBytes(page));
  EXPECT_TRUE(page.copies.empty());
}

TEST(PageBuilderTest, EachCarriageReturnStartsAParagraphAndTheLineFeedStays) {
  // Each "\r\n" becomes "<P>\n": the carriage return turns into the mark and the line feed stays,
  // so the blank line in "Two.\r\n\r\nThree." gives "Two.<P>\n<P>\nThree.".
  EXPECT_EQ(kHead + kAuthor + "<P>One.<P>\nTwo.<P>\n<P>\nThree.</P></BODY></HTML>",
            build("One.\r\nTwo.\r\n\r\nThree."));
  // Far more than a hundred paragraphs each get their mark.
  QString text;
  for (int n = 0; n < 150; ++n) text += "p\r\n";
  // 150 carriage returns give 150 marks, plus the one that opens the text.
  EXPECT_EQ(1 + 150, build(text).count("<P>"));
  EXPECT_FALSE(build(text).contains('\r'));
}

TEST(PageBuilderTest, TheAuthorLinkAndTheAudioFormHaveTheirExactForm) {
  PageContent page = content("Hi.");
  // Only the file names reach HREF and ACTION, a space left as typed; the full paths go into
  // copies, author link first, then audio.
  page.authorLinkFile = "/home/ann/me/about me.html";
  page.audioFile = "/home/ann/sounds/bark.wav";
  page.audioButtonCaption = "Hear Rex";
  const LinkTable links;
  const webpage::BuiltPage built = BuildPage(page, links);
  EXPECT_EQ(kHead +
                "<H2><CENTER><FONT COLOR=\"#DC143C\"><A HREF=\"about me.html\">Ann Lee</A></FONT>"
                "</CENTER></H2>"
                "<FORM ACTION=\"bark.wav\"METHOD=GET><INPUT TYPE =submit VALUE=\"Hear Rex\"></FORM>"
                "<P>Hi.</P></BODY></HTML>",
            built.html);
  const std::vector<FileCopy> expected = {{"/home/ann/me/about me.html", "about me.html"},
                                          {"/home/ann/sounds/bark.wav", "bark.wav"}};
  EXPECT_EQ(expected, built.copies);
  // A second build gives the same page, with the author's name as typed then.
  page.author = "Ann B. Lee";
  // Building again reads the author field anew, and the single FORM shows that nothing carries
  // over from the earlier build.
  EXPECT_TRUE(build(page, links).contains("<A HREF=\"about me.html\">Ann B. Lee</A>"));
  EXPECT_EQ(1, build(page, links).count("<FORM"));
}

TEST(PageBuilderTest, EachLinkBecomesAnAnchorToItsOwnFileAndOnlyTheirFilesAreCopied) {
  // Each pair of backquotes marks a span; the backquotes themselves leave no trace on the page.
  const QString text = "`Rex` likes his `ball`.";
  const webpage::BuiltPage page =
      BuildPage(content(text), linksOf(text, {"/pics/rex.jpg", "/pics/ball.png"}));
  EXPECT_EQ(kHead + kAuthor +
                "<P><A HREF=\"rex.jpg\">Rex</A> likes his <A HREF=\"ball.png\">ball</A>.</P>"
                "</BODY></HTML>",
            page.html);
  const std::vector<FileCopy> expected = {{"/pics/rex.jpg", "rex.jpg"},
                                          {"/pics/ball.png", "ball.png"}};
  EXPECT_EQ(expected, page.copies);
  // The same file linked from two spans is copied once.
  EXPECT_EQ(std::vector<FileCopy>{expected[1]},
            BuildPage(content("`his` `ball`"),
                      linksOf("`his` `ball`", {"/pics/ball.png", "/pics/ball.png"}))
                .copies);
}

TEST(PageBuilderTest, FilesOfTheSameNameFromDifferentFoldersEachGetANameOfTheirOwn) {
  // The audio Dog.JPG is named first and keeps its name, so /files/dog.jpg becomes "dog (2).jpg"
  // (the clash ignores case), /other/dog.jpg "dog (3).jpg", and the second link to /files/dog.jpg
  // reuses "(2)". A linked click_me.html clashes with the page file's own name and becomes
  // "click_me (2).html".
  PageContent page = content("`Rex` and `Max` and `Bo` and `Al`");
  page.audioFile = "/sounds/Dog.JPG";
  const webpage::BuiltPage built = BuildPage(
      page, linksOf(page.text,
                    {"/files/dog.jpg", "/other/dog.jpg", "/files/dog.jpg", "/web/click_me.html"}));
  EXPECT_TRUE(built.html.contains("<P><A HREF=\"dog (2).jpg\">Rex</A> and <A HREF=\"dog (3).jpg\">"
                                  "Max</A> and <A HREF=\"dog (2).jpg\">Bo</A> and "
                                  "<A HREF=\"click_me (2).html\">Al</A></P>"))
      << built.html.toStdString();
  const std::vector<FileCopy> expected = {{"/sounds/Dog.JPG", "Dog.JPG"},
                                          {"/files/dog.jpg", "dog (2).jpg"},
                                          {"/other/dog.jpg", "dog (3).jpg"},
                                          {"/web/click_me.html", "click_me (2).html"}};
  EXPECT_EQ(expected, built.copies);
}

TEST(PageBuilderTest, AMarkOfNoLinkStaysTextAndLaterLinksStillPair) {
  // A default MarkOwner is a backquote the user typed, not part of a link: it stays as text, and
  // the owners after it still pair.
  const MarkOwner typed;
  const MarkOwner open{1, Side::Opening, "/pics/ball.png"};
  const MarkOwner close{1, Side::Closing, "/pics/ball.png"};
  const QString typedFirst = "It`s a `ball`.";
  EXPECT_EQ(kHead + kAuthor + "<P>It`s a <A HREF=\"ball.png\">ball</A>.</P></BODY></HTML>",
            build(content(typedFirst), LinkTable(typedFirst, {typed, open, close})));
  const QString typedLast = "A `ball` and a `";
  EXPECT_EQ(kHead + kAuthor + "<P>A <A HREF=\"ball.png\">ball</A> and a `</P></BODY></HTML>",
            build(content(typedLast), LinkTable(typedLast, {open, close, typed})));
  // The opening mark of one link and the closing mark of another make no link.
  const QString mixed = "`a b`";
  // Link 2's opening and link 1's closing do not match, so both backquotes stay as typed.
  EXPECT_EQ(kHead + kAuthor + "<P>`a b`</P></BODY></HTML>",
            build(content(mixed), LinkTable(mixed, {{2, Side::Opening, "/x"}, close})));
}

TEST(PageBuilderTest, EverySpanIsLinkedHoweverMany) {
  QString text;
  QStringList files;
  // Twelve spans each become an anchor, and no backquote remains anywhere on the page.
  for (int n = 0; n < 12; ++n) {
    files.append(QString("/f/%1.txt").arg(n));
    text += QString("`w%1` ").arg(n);
  }
  const QString page = build(content(text), linksOf(text, files));
  EXPECT_EQ(12, page.count("<A HREF="));
  EXPECT_FALSE(page.contains('`'));
}

TEST(PageBuilderTest, TextIsEscapedAndNonAsciiBecomesCharacterReferences) {
  // In text, &, < and > are escaped but a double quote is not; in VALUE it becomes &quot;.
  // Non-ASCII becomes decimal references, and U+1F600 becomes one reference to its code point,
  // &#128512;. In HREF and ACTION, names are percent-encoded from UTF-8 (ï gives %C3%AF), with ",
  // #, ?, &, < and > encoded and spaces left alone.
  PageContent page = content("x<y & a&b > \"q\" caf\u00e9 \u20ac \U0001F600");
  page.titleBar = "A&B";
  page.paperTitle = "<b>";
  page.author = "Zo\u00eb";
  page.audioFile = "/s/\"odd\" #1?.wav";
  page.audioButtonCaption = "Say \"hi\"";
  page.text = "`x<y` " + page.text;
  const QString html = build(page, linksOf(page.text, {"/p/na\u00efve & <b>.txt"}));
  EXPECT_TRUE(html.contains("<TITLE>A&amp;B</TITLE>"));
  EXPECT_TRUE(html.contains("#0000CD\">&lt;b&gt;</FONT>"));
  EXPECT_TRUE(html.contains("#DC143C\">Zo&#235;</FONT>"));
  EXPECT_TRUE(html.contains("ACTION=\"%22odd%22 %231%3F.wav\"METHOD"));
  EXPECT_TRUE(html.contains("VALUE=\"Say &quot;hi&quot;\">"));
  EXPECT_TRUE(html.contains("<A HREF=\"na%C3%AFve %26 %3Cb%3E.txt\">x&lt;y</A>"));
  EXPECT_TRUE(html.contains(" x&lt;y &amp; a&amp;b &gt; \"q\" caf&#233; &#8364; &#128512;</P>"));
  // Every character of the page must be ASCII.
  for (const QChar c : html) EXPECT_LT(c.unicode(), 0x80);
}

TEST(PageBuilderTest, APictureInTheTextLeavesNoMarkOnThePage) {
  // U+FFFC, which stands in the text for an embedded picture, is dropped rather than written as
  // &#65532;.
  const QString html = build("Owls\uFFFC hunt.");
  EXPECT_TRUE(html.contains("Owls hunt.</P>")) << html.toStdString();
  EXPECT_FALSE(html.contains("&#65532;"));
}

TEST(PageBuilderTest, LinksFarIntoALongTextWork) {
  // The link comes 40000 characters into the text.
  const QString text = QString(40000, 'a') + "`end`";
  EXPECT_TRUE(build(content(text), linksOf(text, {"/f/end.txt"}))
                  .endsWith("<A HREF=\"end.txt\">end</A></P></BODY></HTML>"));
}

}  // namespace
