/*
 * Base of the scored activity windows. Its RowDraws has no rows until beginRun. beginRun copies
 * the practice for the run and names its test, teacher and student in the title. It then rebuilds
 * the draws for the run's word count, clearing every mark, and reads the order and variant from
 * the setup window.
 */
#include "vocabulary/activity_window.h"

#include "vocabulary/practice_setup_window.h"

namespace vocabulary {

ActivityWindow::ActivityWindow(Lexorama& program, const QString& objectName,
                               const QString& caption)
    : Form(program),
      scoreBar(QStringLiteral("Score"), QStringLiteral("score"), this),
      lexorama_(program),
      practice_(program.practice),
      draws_(program.runtime().random(), 0),
      caption_(caption) {
  setObjectName(objectName);
  setCaption(caption);
}

void ActivityWindow::beginRun(int secondVariant) {
  runPractice_ = TakeRunPractice(practice_);
  setCaption(ActivityCaption(caption_, runPractice_));
  draws_ = RowDraws(lexorama_.runtime().random(), static_cast<int>(runPractice_.items.size()));
  run_ = ReadRunChoice(lexorama_.forms().get<PracticeSetupWindow>(), secondVariant);
}

}  // namespace vocabulary
