#include "vocabulary/lexorama.h"

#include <algorithm>

#include "vocabulary/matching_window.h"
#include "vocabulary/multiple_choice_window.h"
#include "vocabulary/picture_game_window.h"
#include "vocabulary/practice_setup_window.h"
#include "vocabulary/sentences_window.h"
#include "vocabulary/spelling_window.h"

namespace vocabulary {

namespace {

// The setup window stays open behind a running activity, and a click on it brings it in front:
// neither may then hide the other whole, so that a click on the one behind brings it back. The
// setup window goes to the right of the area, the activity keeping the top left.
void KeepBothInSight(Lexorama& lexorama, platform::Form& activity) {
  if (!lexorama.childArea || !lexorama.forms().isLoaded<PracticeSetupWindow>()) return;
  QWidget* setupFrame = lexorama.forms().get<PracticeSetupWindow>().parentWidget();
  QWidget* activityFrame = activity.parentWidget();
  if (!setupFrame || !activityFrame) return;
  const QRect setup = setupFrame->geometry();
  const QRect shown = activityFrame->geometry();
  if (!setup.contains(shown) && !shown.contains(setup)) return;
  const int room = lexorama.childArea->viewport()->width();
  setupFrame->move(std::max(0, room - setup.width()), setup.y());
}

platform::Form& ActivityWindowOf(platform::Forms& forms, int activity) {
  switch (activity) {
    case 1:
    case 2: return forms.get<MultipleChoiceWindow>();
    case 3:
    case 4: return forms.get<MatchingWindow>();
    case 5:
    case 6: return forms.get<PictureGameWindow>();
    case 7: return forms.get<SentencesWindow>();
    default: return forms.get<SpellingWindow>();
  }
}

}  // namespace

void ShowActivity(Lexorama& lexorama) {
  platform::Forms& forms = lexorama.forms();
  // Every activity needs a word list of at least five items.
  const int activity = lexorama.practice.ItemCount() < kMinItemsToStart
                           ? 0
                           : lexorama.practice.ActivityNumber;
  if (activity < 1 || activity > 8) {
    forms.get<PracticeSetupWindow>().Show();
    return;
  }
  const QPointer<platform::Form> window = &ActivityWindowOf(forms, activity);
  window->Show();
  if (window) KeepBothInSight(lexorama, *window);
}

void UnloadAllForms(Lexorama& lexorama) { lexorama.forms().unloadAll(); }

}  // namespace vocabulary
