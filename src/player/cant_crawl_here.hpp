#pragma once
#include "platform/core/component.hpp"

// A trigger zone where the soldier may not start crawling. A soldier who enters already crawling is not
// marked and may go on crawling; the mark lasts from entering to leaving.
class CantCrawlHere : public platform::Component {
  public:
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
};
