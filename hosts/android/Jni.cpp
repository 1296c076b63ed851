// The native side of java/org/sixfold/NativeRenderer.java.

#include <jni.h>

#include <algorithm>

#include "Classes/app/AppDelegate.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Surface.h"
#include "engine/draw/Renderer.h"
#include "platform/PackageInstaller.h"

namespace {

using namespace engine;

// Kept from JNI_OnLoad, since installNewVersion gets no JNIEnv and has to ask the VM for one.
JavaVM* g_vm = nullptr;
// The size from nativeInit, kept at 1 or more because nativeTouch divides by it.
int g_width = 1;
int g_height = 1;

Director& director() { return *Director::instance(); }

// Two lengths are in play: the buffer is sized in bytes of modified UTF-8, while the region to
// copy is counted in UTF-16 units. An "é" is one unit but two bytes.
std::string toString(JNIEnv& java, jstring text) {
  std::string bytes(java.GetStringUTFLength(text), '\0');
  java.GetStringUTFRegion(text, 0, java.GetStringLength(text), bytes.data());
  return bytes;
}

/// Does nothing where the Java side lacks the method; the game ends either way.
void installNewVersion(const std::string& address) {
  JNIEnv* java = nullptr;
  // This succeeds only on a thread that is attached to the VM.
  if (g_vm->GetEnv(reinterpret_cast<void**>(&java), JNI_VERSION_1_4) != JNI_OK) return;
  const jclass loader = java->FindClass("org/sixfold/Loader");
  // A failed lookup leaves a Java exception pending, and few JNI calls are allowed then, so a null
  // here skips the steps that follow.
  const jmethodID install =
      loader ? java->GetStaticMethodID(loader, "InstallNewVersion", "(Ljava/lang/String;)V")
             : nullptr;
  const jstring text = install ? java->NewStringUTF(address.c_str()) : nullptr;
  if (text) java->CallStaticVoidMethod(loader, install, text);
  // ExceptionDescribe prints the exception and also clears it, whether it came from a lookup or
  // from the Java method, so none is left pending.
  if (java->ExceptionCheck()) java->ExceptionDescribe();
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  g_vm = vm;
  PackageInstaller::setInstaller(installNewVersion);
  return JNI_VERSION_1_4;
}

JNIEXPORT void Java_org_sixfold_NativeRenderer_nativeSetFolders(JNIEnv* java, jclass,
                                                                jobjectArray content,
                                                                jstring writable) {
  std::vector<std::string> roots;
  for (jsize i = 0; i < java->GetArrayLength(content); ++i) {
    roots.push_back(toString(*java, static_cast<jstring>(java->GetObjectArrayElement(content, i))));
  }
  Files::setContentRoots(std::move(roots));
  Files::setWritablePath(toString(*java, writable));
}

JNIEXPORT void Java_org_sixfold_NativeRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                          jint height) {
  g_width = std::max(width, 1);
  g_height = std::max(height, 1);
  // A later call finds the game already running. It goes on with the rebuilt context, and neither
  // the audio device nor the application is started a second time.
  if (director().isLaunched()) {
    Surface::contextWasRebuilt();
    director().notify("event_come_to_foreground");
    return;
  }
  Audio::enableDevice();
  if (!director().launch(std::make_unique<AppDelegate>())) director().end();
}

JNIEXPORT jboolean Java_org_sixfold_NativeRenderer_nativeStep(JNIEnv*, jclass, jfloat seconds) {
  director().step(seconds);
  // Asked after the step, since the step itself may end the game. The false returned then tells
  // the Java side so.
  if (director().hasEnded()) Audio::shutDown();
  return !director().hasEnded();
}

JNIEXPORT void Java_org_sixfold_NativeRenderer_nativeDraw(JNIEnv*, jclass) {
  // Built at the first draw and kept for all later ones, also when nativeInit has run again in
  // between.
  static Renderer renderer;
  renderer.beginFrame(g_width, g_height);
  director().draw(renderer);
  renderer.endFrame();
}

JNIEXPORT void Java_org_sixfold_NativeRenderer_nativeTouch(JNIEnv*, jclass, jint phase, jfloat x,
                                                           jfloat y) {
  // Dividing by the size gives fractions, and the subtraction turns y to grow upwards. In a view
  // of 800 by 400, a touch at (200, 100) becomes (0.25, 0.75) before it is placed on the stage.
  const Vec2 point = kStageSize.at({x / g_width, 1 - y / g_height});
  // The Java side must number its phases as TouchPhase does; a number that matches no case is
  // ignored.
  switch (TouchPhase{phase}) {
    case TouchPhase::Began: return director().input().touchBegan(point);
    case TouchPhase::Moved: return director().input().touchMoved(point);
    case TouchPhase::Ended: return director().input().touchEnded(point);
    case TouchPhase::Cancelled: return director().input().touchCancelled();
  }
}

// Takes bytes, not a jstring, because JNI hands out strings as modified UTF-8, where a character
// beyond U+FFFF takes six bytes instead of four.
JNIEXPORT void Java_org_sixfold_NativeRenderer_nativeText(JNIEnv* java, jclass, jbyteArray utf8) {
  std::string text(java->GetArrayLength(utf8), '\0');
  java->GetByteArrayRegion(utf8, 0, static_cast<jsize>(text.size()),
                           reinterpret_cast<jbyte*>(text.data()));
  director().input().typeText(text);
}

JNIEXPORT void Java_org_sixfold_NativeRenderer_nativeKey(JNIEnv*, jclass, jint key) {
  director().input().pressKey(Key{key});
}

JNIEXPORT void Java_org_sixfold_NativeRenderer_nativeSetInBackground(JNIEnv*, jclass,
                                                                     jboolean inBackground) {
  inBackground ? director().enterBackground() : director().enterForeground();
}

}  // extern "C"
