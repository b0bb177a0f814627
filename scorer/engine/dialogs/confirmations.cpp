/*
 * Builds the OK / Cancel question box for each scorer confirmation, under the select title, with
 * Cancel as the answer a closed box gives.
 */
#include "scorer/engine/dialogs/confirmations.h"

#include "common/titles.h"

namespace quiverly {

QuestionRequest ConfirmationRequest(Confirmation which) {
  const char* message = "";
  switch (which) {
    case Confirmation::kRoundReset: message = "このラウンドのスコアをリセットしていいですか？"; break;
    case Confirmation::kMenuReturn: message = "ゲーム中ですがメニューに戻っていいですか？"; break;
    case Confirmation::kExit: message = "ゲーム中ですが終了していいですか？"; break;
  }
  // The button order puts OK at index 0 and Cancel at 1, which is what kAnswerOk, kAnswerCancel
  // and Confirmed expect.
  return {GetSelectTitle(), message, {"OK", "Cancel"}, kAnswerCancel};
}

}  // namespace quiverly
