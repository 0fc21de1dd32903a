/*
 * Lets the user tie the page's author name to a file and add a push button that leads to another
 * file, storing the choices in the program's shared PageLinks. The constructor builds the controls
 * and wires OK to onOk and Cancel to Unload, and load keeps the dialog in front of the window that
 * opened it. onOk asks for a save path for each ticked box through chooseFile, which resets and
 * reuses the one file dialog. The dialog is hidden only when every ticked box got a file.
 */
#include "webpage/author_audio_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/system/errors.h"
#include "shared/window_rules.h"

namespace webpage {

AuthorAudioDialog::AuthorAudioDialog(Webloom& program)
    : Form(program), fileDialog(program.runtime()), webloom_(program) {
  setObjectName(QStringLiteral("AuthorAudioDialog"));
  setCaption(QStringLiteral("Author's Name / Audio Links"));
  auto* page = new QWidget(this);
  setCentralWidget(page);

  instructionsLabel = new QLabel(
      QStringLiteral("Select the first check box if you want to create a link from your name to a "
                     "file .  Select the second check box if you want to create a push button link "
                     "to another file."),
      page);
  instructionsLabel->setObjectName(QStringLiteral("instructionsLabel"));
  instructionsLabel->setWordWrap(true);
  authorCheck = new QCheckBox(QStringLiteral("Link to author's name."), page);
  authorCheck->setObjectName(QStringLiteral("authorCheck"));
  audioCheck = new QCheckBox(QStringLiteral("Push button link."), page);
  audioCheck->setObjectName(QStringLiteral("audioCheck"));
  buttonTextLabel = new QLabel(QStringLiteral("Button Text"), page);
  buttonTextLabel->setObjectName(QStringLiteral("buttonTextLabel"));
  buttonTextBox = new platform::TextBox(page);
  buttonTextBox->setObjectName(QStringLiteral("buttonTextBox"));
  buttonTextBox->setAccessibleName(buttonTextLabel->text());
  buttonTextLabel->setBuddy(buttonTextBox);
  okButton = new QPushButton(QStringLiteral("OK"), page);
  okButton->setObjectName(QStringLiteral("okButton"));
  cancelButton = new QPushButton(QStringLiteral("Cancel"), page);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));

  auto* caption = new QHBoxLayout;
  caption->addWidget(buttonTextLabel);
  caption->addWidget(buttonTextBox, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton);
  buttons->addWidget(cancelButton);
  auto* column = new QVBoxLayout(page);
  column->addWidget(instructionsLabel);
  column->addWidget(authorCheck);
  column->addWidget(audioCheck);
  column->addLayout(caption);
  column->addLayout(buttons);

  on(okButton, &QPushButton::clicked, [this] { onOk(); });
  on(cancelButton, &QPushButton::clicked, [this] { Unload(); });
}

void AuthorAudioDialog::load() { shared::KeepInFrontOfOpener(*this); }

void AuthorAudioDialog::onOk() {
  // With neither box ticked, OK does nothing and the dialog stays open.
  if (!authorCheck->isChecked() && !audioCheck->isChecked()) return;
  PageLinks& links = webloom_.links;
  // The caption is stored before any file dialog opens, so it is kept even when a file choice is
  // then abandoned.
  links.audioButtonCaption = buttonTextBox->Text();
  if (authorCheck->isChecked()) {
    const QString file = chooseFile(QStringLiteral("Save Link To Author's Name..."), false);
    // An abandoned choice leaves the dialog open and the earlier author file in place.
    if (file.isEmpty()) return;
    links.authorLinkFile = file;
  }
  if (audioCheck->isChecked()) {
    const QString file = chooseFile(QStringLiteral("Save Link To Audio File..."), true);
    // A cancel here also leaves the dialog open, with any author file just chosen already stored.
    if (file.isEmpty()) return;
    links.audioFile = file;
  }
  Hide();
}

QString AuthorAudioDialog::chooseFile(const QString& title, bool cancelError) {
  // Cancel must not hand back the file chosen the time before.
  fileDialog.FileName.clear();
  fileDialog.DialogTitle = title;
  fileDialog.CancelError = cancelError;
  fileDialog.Flags = platform::cdlOFNHideReadOnly;
  fileDialog.Filter = QStringLiteral("All Files (*.*)|*.*");
  // When TryShowSave reports no success, the empty string returned here is what onOk treats as no
  // choice.
  if (!fileDialog.TryShowSave()) return QString();
  return fileDialog.FileName;
}

}  // namespace webpage
