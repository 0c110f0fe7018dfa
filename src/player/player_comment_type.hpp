#pragma once

// The soldier's speech-bubble remarks.
enum class PlayerCommentType : int {
    cantcrawl = 0,
    enemyDeath = 1,
};
