/*
 * Polls a list's row count each frame to show or hide a note.
 */
#include "Classes/ui/kit/EmptyListNote.h"

using namespace engine;

void noteWhenEmpty(ListView& list, Widget& note) {
  // The timer runs on the note, which may outlive the list: the weak reference is then null and
  // the note hides.
  const auto follow = [&note, list = Weak<ListView>(&list)](float) {
    note.setVisible(list && list->rowCount() == 0);
  };
  follow(0);
  note.everyFrame(follow);
}
