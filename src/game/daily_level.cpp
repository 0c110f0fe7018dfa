/*
 * Times a run of the daily level and keeps the fastest win per date in the settings store. OnStart
 * records the world time, and Won subtracts it, so it needs OnStart to have run first.
 */
#include "game/daily_level.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/describe.hpp"
#include "platform/core/trace.hpp"
#include "platform/core/world.hpp"
#include "platform/store/settings_store.hpp"

EVAC_DESCRIBE(DailyLevel) {
    c.field("date", &DailyLevel::date).range(0, 99991231);
}

void DailyLevel::OnStart() {
    started_ = world().time().time;
}

std::string DailyLevel::BestKey(int date) {
    return "daily_best_" + std::to_string(date);
}

std::optional<int> DailyLevel::BestMilliseconds(const platform::SettingsStore* store, int date) {
    if (!store || !store->HasKey(BestKey(date))) return std::nullopt;
    return store->GetInt(BestKey(date));
}

std::string DailyLevel::ShowTime(std::optional<int> milliseconds) {
    if (!milliseconds) return "none yet";
    // Integer division drops the rest: 83456 ms gives 834 tenths, shown as 1:23.4.
    const int tenths = *milliseconds / 100;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
    return text;
}

void DailyLevel::Won() {
    platform::World& w = world();
    const double seconds = w.time().time - started_;
    // The cap of 2.0e6 seconds makes at most 2,000,000,000 ms, which still fits a 32-bit int.
    const int ms = static_cast<int>(std::lround(std::min(seconds, 2.0e6) * 1000.0));
    platform::SettingsStore* store = w.store();
    const std::optional<int> best = BestMilliseconds(store, date);
    // An equal time is not written again. When no best exists better is true, so *best below is
    // never read while empty.
    const bool better = !best || ms < *best;
    if (better && store) store->SetInt(BestKey(date), ms);
    if (w.trace().enabled())
        w.trace().Emit("daily_won", {{"date", date}, {"milliseconds", ms}, {"best", better ? ms : *best}});
}
