#include "ui/comment_controller.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"

EVAC_DESCRIBE(CommentController) {
    c.field("commentCanvas", &CommentController::commentCanvas);
    c.field("commentText", &CommentController::commentText);
    c.field("commentTime", &CommentController::commentTime);
    // OnActivate passes this name to Invoke as a string, so the two spellings must stay alike.
    c.op("DestroyMe", &CommentController::DestroyMe);
    c.op("SaySomething", &CommentController::SaySomething);
}

void CommentController::OnActivate() {
    Invoke("DestroyMe", commentTime);
}

void CommentController::DestroyMe() {
    gameObject().SetActive(false);
}

void CommentController::SaySomething() {
    // The routine it was to start was never written: the same line a call by that name would log.
    platform::Log::Error("unknown operation 'Comment' on CommentController");
}
