#pragma once
#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class Canvas;
class Text;
}  // namespace platform

// A speech bubble from the level's bubble pool: the speaker activates it, places it and writes the
// remark; it hides itself commentTime seconds of game time later, which frees it for the next remark.
class CommentController : public platform::Component {
  public:
    using DestroyHandler = platform::Event<>;

    platform::Ref<platform::Canvas> commentCanvas;  // the bubble's world-space canvas
    platform::Ref<platform::Text> commentText;
    float commentTime = 2.0f;       // seconds
    DestroyHandler destroyHandler;  // never raised here; kept for subscribers

    void DestroyMe();
    // Was to start a routine "Comment" that this class never had: an error line and nothing else.
    void SaySomething();

    void OnActivate() override;
};
