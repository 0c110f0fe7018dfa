/*
 * Turns text into textures and reuses them across frames. Get looks in the bucket for the size,
 * wrap width and alignment, and on a miss draws a surface with the pixel font or an SDL_ttf font
 * and uploads it. Each use stamps the entry with a frame counter that EndFrame advances, and
 * EndFrame's sweep destroys the textures whose stamp is too old.
 */
#include "platform/render/text_cache.hpp"

#include <algorithm>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/core/log.hpp"
#include "platform/render/bitmap_font.hpp"

namespace platform {

namespace {
constexpr long kKeepFrames = 180;  // frames a text survives without being drawn
constexpr long kSweepEvery = 60;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
    // TTF_Init counts its callers, so every cache starts and stops it once.
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) Log::Error(std::string("cannot start text rendering: ") + TTF_GetError());
    if (fontFile_.size() > 4 && fontFile_.compare(fontFile_.size() - 4, 4, ".png") == 0) {
        pixelFont_ = BitmapFont::Load(fontFile_);
        // Without the sheet, text still shows in the system's font rather than not at all.
        if (!pixelFont_) fontFile_ = kDefaultFont;
    }
}

// The renderer must still exist here, since destroying it frees its textures too. Fonts are closed
// before TTF_Quit, which may shut the library down.
TextCache::~TextCache() {
    for (auto& [key, bucket] : buckets_)
        for (auto& [text, entry] : bucket)
            if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

// A failed open is remembered as null for its size, and fontFailed_ stops attempts at other sizes,
// so the error is logged once. Sizes opened earlier keep working.
TTF_Font* TextCache::Font(int pixelSize) {
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (ttfStarted_ && !fontFailed_) {
        font = TTF_OpenFont(fontFile_.c_str(), pixelSize);
        if (!font) {
            fontFailed_ = true;
            Log::Error("cannot open the font " + fontFile_ + ": " + TTF_GetError());
        }
    }
    fonts_.emplace(pixelSize, font);
    return font;
}

// The reference stays good until a sweep in EndFrame drops the entry; adding other texts does not
// move it. Failures are stored too, as a null texture, so a text that cannot be drawn is not
// retried while it keeps being asked for.
const TextCache::Rendered& TextCache::Get(std::string_view text, int pixelSize, int wrapWidth, int align) {
    pixelSize = pixelSize < 1 ? 1 : pixelSize;
    wrapWidth = wrapWidth < 0 ? 0 : wrapWidth;
    Bucket& bucket = buckets_[{pixelSize, wrapWidth, align}];
    if (auto it = bucket.find(text); it != bucket.end()) {
        it->second.lastUsed = frame_;
        return it->second.rendered;
    }
    Entry entry;
    entry.lastUsed = frame_;
    if (SDL_Surface* surface = text.empty() ? nullptr : RenderSurface(text, pixelSize, wrapWidth, align)) {
        entry.rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        entry.rendered.width = surface->w;
        entry.rendered.height = surface->h;
        SDL_FreeSurface(surface);
        if (entry.rendered.texture) SDL_SetTextureBlendMode(entry.rendered.texture, SDL_BLENDMODE_BLEND);
    }
    return bucket.emplace(std::string(text), entry).first->second.rendered;
}

SDL_Surface* TextCache::RenderSurface(std::string_view text, int pixelSize, int wrapWidth, int align) {
    if (pixelFont_) return pixelFont_->Render(text, pixelSize, wrapWidth, align);
    TTF_Font* font = Font(pixelSize);
    if (!font) return nullptr;
    const std::string owned(text);
    // Alignment is a setting of the font, shared by the texts of this size, so it is set before
    // each render.
    TTF_SetFontWrappedAlign(font, align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                               : TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color white{255, 255, 255, 255};
    return TTF_RenderUTF8_Blended_Wrapped(font, owned.c_str(), white, static_cast<Uint32>(wrapWidth));
}

void TextCache::EndFrame() {
    ++frame_;
    // An unused text goes 181 to 240 frames after its last use: one last drawn in frame 10
    // survives the sweep at 180 and goes at 240.
    if (frame_ % kSweepEvery != 0) return;
    for (auto& [key, bucket] : buckets_) {
        for (auto it = bucket.begin(); it != bucket.end();) {
            if (frame_ - it->second.lastUsed > kKeepFrames) {
                if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
                it = bucket.erase(it);
            } else {
                ++it;
            }
        }
    }
}

std::size_t TextCache::size() const {
    std::size_t n = 0;
    for (const auto& [key, bucket] : buckets_)
        n += bucket.size();
    return n;
}

int TextCache::FontPixel(int pixelSize) const {
    if (pixelFont_) return pixelFont_->Scale(pixelSize);
    // Integer division: 40 gives 2, and a size below 16 is raised from 0 to 1.
    return std::max(1, pixelSize / 16);
}

}  // namespace platform
