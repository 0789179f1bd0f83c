// The calls the page's script makes into the game. Each frame the script reports the input that
// came since the last one, runs the frame and then reads the draw records.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/persistent_store.h"
#include "platform/web/page_queries.h"
#include "platform/web/web_app.h"

#define SKARNWELL_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

using platform::web::WebApp;

constexpr int kTextInSize = 4096;
char textIn[kTextInSize];
std::string answer;
int clipLength = 0;
WebApp* app = nullptr;

std::string_view TextIn(int length) {
  return {textIn, static_cast<std::size_t>(length < 0 ? 0 : std::min(length, kTextInSize))};
}

}  // namespace

SKARNWELL_EXPORT(skarnwell_start) void skarnwell_start(int width, int height) {
  if (app == nullptr) app = &platform::web::StartWebApp(width, height);
}

SKARNWELL_EXPORT(skarnwell_text_in) char* skarnwell_text_in() {
  return textIn;
}

SKARNWELL_EXPORT(skarnwell_text_in_size) int skarnwell_text_in_size() {
  return kTextInSize;
}

SKARNWELL_EXPORT(skarnwell_resize) void skarnwell_resize(int width, int height) {
  app->Resize(width, height);
}

SKARNWELL_EXPORT(skarnwell_begin_input) void skarnwell_begin_input() {
  app->BeginInput();
}

// 0 moved, 1 pressed, 2 released (the left button).
SKARNWELL_EXPORT(skarnwell_mouse) void skarnwell_mouse(int kind, float x, float y) {
  app->MouseEvent(static_cast<WebApp::Mouse>(kind), x, y);
}

// Phases as platform::TouchPhase numbers them.
SKARNWELL_EXPORT(skarnwell_finger) void skarnwell_finger(int finger, int phase, float x, float y) {
  app->FingerEvent(finger, static_cast<platform::TouchPhase>(phase), x, y);
}

SKARNWELL_EXPORT(skarnwell_key) void skarnwell_key(int length) {
  app->Key(TextIn(length));
}

SKARNWELL_EXPORT(skarnwell_key_release) void skarnwell_key_release(int length) {
  app->KeyRelease(TextIn(length));
}

SKARNWELL_EXPORT(skarnwell_frame) void skarnwell_frame(double seconds) {
  app->Frame(seconds);
}

// What was set since the last save is kept when the page goes away, as when the window closes.
SKARNWELL_EXPORT(skarnwell_flush) void skarnwell_flush() {
  app->GetEngine().Store().Flush();
}

SKARNWELL_EXPORT(skarnwell_records) const float* skarnwell_records() {
  return app->Drawing().Records();
}

SKARNWELL_EXPORT(skarnwell_record_count) int skarnwell_record_count() {
  return app->Drawing().RecordCount();
}

SKARNWELL_EXPORT(skarnwell_texts) const char* skarnwell_texts() {
  return app->Drawing().Texts();
}

SKARNWELL_EXPORT(skarnwell_texts_size) int skarnwell_texts_size() {
  return app->Drawing().TextsSize();
}

SKARNWELL_EXPORT(skarnwell_picture) const std::uint8_t* skarnwell_picture(int picture) {
  return app->Drawing().PictureBytes(picture);
}

SKARNWELL_EXPORT(skarnwell_picture_width) int skarnwell_picture_width(int picture) {
  return app->Drawing().PictureWidth(picture);
}

SKARNWELL_EXPORT(skarnwell_picture_height) int skarnwell_picture_height(int picture) {
  return app->Drawing().PictureHeight(picture);
}

// The audio lines of the frames since the last call; their bytes at skarnwell_answer.
SKARNWELL_EXPORT(skarnwell_audio_events) int skarnwell_audio_events() {
  answer = app->Audio().TakeEvents();
  return static_cast<int>(answer.size());
}

// The samples of the clip named in the text-in block once all are made, else nullptr; their
// count is then at skarnwell_clip_length.
SKARNWELL_EXPORT(skarnwell_clip) const float* skarnwell_clip(int length) {
  const std::vector<float>* samples = app->Audio().ReadySamples(std::string(TextIn(length)));
  clipLength = samples != nullptr ? static_cast<int>(samples->size()) : 0;
  return samples != nullptr ? samples->data() : nullptr;
}

SKARNWELL_EXPORT(skarnwell_clip_length) int skarnwell_clip_length() {
  return clipLength;
}

// The question is in the text-in block; the answer's length is returned, its bytes at
// skarnwell_answer.
SKARNWELL_EXPORT(skarnwell_query) int skarnwell_query(int length) {
  answer = platform::web::AnswerQuery(app->GetEngine(), TextIn(length));
  return static_cast<int>(answer.size());
}

SKARNWELL_EXPORT(skarnwell_answer) const char* skarnwell_answer() {
  return answer.data();
}
