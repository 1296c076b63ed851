package org.sixfold;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.PrintStream;
import java.util.ArrayList;
import java.util.List;

/**
 * Plays the activity in a real JVM: starts the game, loses the surface once, and confirms the box
 * that offers a new package. The arguments are the sandbox program, the content and a home folder.
 */
public final class Loader {
  private static final String PACKAGE = "http://127.0.0.1/sixfold-2.apk";
  private static final int WIDTH = 1920;
  private static final int HEIGHT = 1080;
  private static final List<String> installed = new ArrayList<>();

  public static void InstallNewVersion(String address) {
    installed.add(address);
  }

  public static void main(String[] arguments) throws Exception {
    String content = arguments[1];
    String home = arguments[2];
    Process sandbox =
        new ProcessBuilder(arguments[0], "--home", home + "/sandbox", "--content", content)
            .redirectError(ProcessBuilder.Redirect.INHERIT)
            .start();
    BufferedReader answers = sandbox.inputReader();
    PrintStream commands = new PrintStream(sandbox.getOutputStream(), true);
    expectOk(answers);
    commands.println("package " + PACKAGE);
    expectOk(answers);

    NativeRenderer.nativeSetFolders(new String[] {home + "/sandbox", content}, home);
    NativeRenderer.nativeInit(WIDTH / 2, HEIGHT / 2);
    NativeRenderer.nativeInit(WIDTH, HEIGHT);
    // The list is fetched once the first frame is out of the way; a second start would have
    // fetched it again.
    NativeRenderer.nativeStep(1 / 60f);
    NativeRenderer.nativeStep(1 / 60f);
    commands.println("fetched servers.xml 1");
    expectOk(answers);

    tapDownTheMiddleUntilTheEnd();
    if (!installed.equals(List.of(PACKAGE)))
      throw new AssertionError("installed " + installed);
  }

  // Java cannot ask where the box's only button is, but it lies on the middle line.
  private static void tapDownTheMiddleUntilTheEnd() throws InterruptedException {
    for (int frame = 0; NativeRenderer.nativeStep(1 / 60f); ++frame) {
      if (frame == 20_000)
        throw new AssertionError("the game never ended");
      float y = frame * 20 % HEIGHT;
      NativeRenderer.nativeTouch(NativeRenderer.TOUCH_BEGAN, WIDTH / 2, y);
      NativeRenderer.nativeTouch(NativeRenderer.TOUCH_ENDED, WIDTH / 2, y);
      Thread.sleep(1);
    }
  }

  private static void expectOk(BufferedReader answers) throws IOException {
    String answer = answers.readLine();
    if (answer == null || !answer.startsWith("ok"))
      throw new AssertionError("sandbox: " + answer);
  }
}
