package org.sixfold;

/**
 * The way from an activity's OpenGL ES 2 view (with a stencil buffer) into the game. Call everything
 * on the view's rendering thread.
 *
 * <p>The activity's side also supplies {@code org.sixfold.Loader} with a static method
 * {@code void InstallNewVersion(String address)}, which downloads and installs a new package.
 */
public final class NativeRenderer {
  public static final int TOUCH_BEGAN = 0;
  public static final int TOUCH_MOVED = 1;
  public static final int TOUCH_ENDED = 2;
  public static final int TOUCH_CANCELLED = 3;

  public static final int KEY_BACK = 0;
  public static final int KEY_BACKSPACE = 1;
  public static final int KEY_ENTER = 2;

  static {
    System.loadLibrary("sixfold");
  }

  private NativeRenderer() {}

  /** Before the first {@link #nativeInit}. The content folders come with the winning one first. */
  public static native void nativeSetFolders(String[] content, String writable);

  /** Whenever the surface has been created or created anew, with its size in pixels. */
  public static native void nativeInit(int width, int height);

  /** Advances the game by a frame. False once it has ended or if it could not start. */
  public static native boolean nativeStep(float seconds);

  public static native void nativeDraw();

  /** In pixels from the surface's upper left corner. */
  public static native void nativeTouch(int phase, float x, float y);

  public static native void nativeText(byte[] utf8);

  public static native void nativeKey(int key);

  public static native void nativeSetInBackground(boolean inBackground);
}
