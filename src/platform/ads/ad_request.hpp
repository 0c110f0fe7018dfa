#pragma once

namespace platform {

// What an ad is loaded with. The game asks for no targeting, keywords or extras, so a request carries
// nothing; the builder keeps the shape that game code expects: AdRequest::Builder().Build().
class AdRequest {
  public:
    class Builder {
      public:
        AdRequest Build() const { return AdRequest(); }
    };

  private:
    AdRequest() = default;
};

}  // namespace platform
