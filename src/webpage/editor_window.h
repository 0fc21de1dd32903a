#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "platform/text/richtextbox.h"
#include "platform/text/textbox.h"
#include "platform/windows/form.h"
#include "platform/windows/interaction.h"
#include "webpage/link_table.h"
#include "webpage/page_builder.h"
#include "webpage/webloom.h"

namespace webpage {

struct PageWriting;

// Webloom's one main window: the text, the three fields of the page, the link table, and the
// commands that build, preview and save the page.
class EditorWindow : public platform::Form {
 public:
  using Context = Webloom;
  explicit EditorWindow(Webloom& program);

  // The links the text holds now.
  LinkTable links() const { return linksIn(textBox->Text()); }

  QLabel* titleBarLabel;
  platform::TextBox* titleBarBox;
  QLabel* paperTitleLabel;
  platform::TextBox* paperTitleBox;
  QLabel* authorLabel;
  platform::TextBox* authorBox;
  QLabel* linksLabel;
  QLabel* savePreviewLabel;
  platform::RichTextBox* textBox;
  QCheckBox* autoLinkCheck;
  QPushButton* newButton;
  QPushButton* openButton;
  QPushButton* linkButton;
  QPushButton* saveTextButton;
  QPushButton* saveHtmlButton;
  QPushButton* exitButton;
  QPushButton* deleteLinkButton;
  QPushButton* helpButton;
  QPushButton* authorAudioButton;
  QPushButton* aboutButton;
  QPushButton* previewButton;
  platform::CommonDialog fileDialog;

 protected:
  void load() override;
  void unload(int& cancel) override;

 private:
  // How a page folder ended up.
  enum class Outcome { Created, Replaced, Stopped };
  // What a page folder is written for.
  enum class Build { Save, Preview };

  void createControls();
  void layOut();
  void connectHandlers();
  // Text the close box must not drop without asking.
  bool holdsWriting() const;

  void onNew();
  void onOpen();
  void onLinkToText();
  void onSaveAsText();
  void onSaveAsHtml();
  void onPreview();
  void onExit();
  void onDeleteLink();
  void onHelp();
  void onAuthorAudioLinks();
  void onAbout();
  void onAutoLinkToggled();
  void onTextMouseUp();

  // The links of `text`, the box's text as just read.
  LinkTable linksIn(const QString& text) const;
  void linkSelectedText();
  void stripLinkMarks();
  void markSelectionAsLink(const QString& selected, const QString& filePath);
  // Gives the mark at a document position its owner.
  void ownMark(int position, const MarkOwner& owner);
  // Makes what is typed next at the caret plain: colour 0, no underline.
  void typePlain();
  void onTextKeyPress(int keyAscii);
  void onTextKeyDown(int& keyCode, int shift);
  void onCut();
  void onCopy();
  void onPaste();
  // Notes the links of the selection that a cut or copy has just put on the clipboard.
  void noteTakenLinks(const std::vector<MarkOwner>& owners, const QString& selected);
  std::vector<MarkOwner> ownersInSelection() const;
  // Makes the marks pasted between two document positions the links they were when taken.
  void restoreTakenLinks(int from, int to);
  // The title and author, asked for when missing; false when either stays empty or the title
  // cannot name a folder.
  bool askForTitleAndAuthor();
  PageContent pageContent() const;
  Outcome writePageFolder(const QString& parentFolder, Build build);
  PageWriting writeShowingProgress(const BuiltPage& page, const QString& pageFolder, Build build);

  Webloom& webloom_;
  // The number the next link gets; no two links of this window share one.
  int nextLink_ = 1;
  // What the last cut or copy took: the clipboard's text then and the owners of its marks.
  struct TakenLinks {
    QString clipboardText;
    std::vector<MarkOwner> owners;
  } takenLinks_;
  // The preview folders this run has written, which Exit removes.
  QStringList previewFolders_;
};

}  // namespace webpage
