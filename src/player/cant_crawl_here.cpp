/*
 * Keeps the soldier's noCrawlArea flag, which SetIsCrawl reads on every request: a flag raised
 * under a soldier already crawling would stand him up inside the zone.
 */
#include "player/cant_crawl_here.hpp"

#include "platform/core/describe.hpp"
#include "platform/physics/collider.hpp"
#include "player/my_player_controller.hpp"

EVAC_DESCRIBE(CantCrawlHere) {}

void CantCrawlHere::OnTriggerEnter(platform::Collider& other) {
    if (auto* soldier = other.gameObject().GetComponent<MyPlayerController>(); soldier && !soldier->IsCrawl())
        soldier->noCrawlArea = true;
}

void CantCrawlHere::OnTriggerExit(platform::Collider& other) {
    if (auto* soldier = other.gameObject().GetComponent<MyPlayerController>()) soldier->noCrawlArea = false;
}
