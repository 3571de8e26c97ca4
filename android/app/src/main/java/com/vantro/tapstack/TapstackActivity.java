package com.vantro.tapstack;

import android.content.pm.PackageInfo;
import android.content.pm.PackageManager;
import android.os.Build;
import android.os.Bundle;
import android.provider.Settings;
import android.util.Log;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import org.json.JSONException;
import org.json.JSONObject;
import org.libsdl.app.SDLActivity;

/**
 * The game's activity. SDL's activity loads the libraries below and runs the game's main() (as
 * SDL_main of libmain.so) on a thread of its own once the surface is ready; before that, this
 * activity unpacks the game's resources from the assets (again whenever the APK changed), gives
 * the game the platform's device facts, and creates the maker's advert manager and the Play
 * Billing store and offers them to the game. The game's settings store and files live in the
 * app's files folder.
 */
public class TapstackActivity extends SDLActivity {
    private static final String TAG = "Tapstack";
    /** The build setting naming the native SDK's advert-manager class (JNI form). */
    private static final String MANAGER_CLASS_SETTING = "androidAdManagerClass";

    private boolean managerOffered;

    @Override
    protected String[] getLibraries() {
        return new String[] {"c++_shared", "SDL2", "SDL2_ttf", "SDL2_mixer", "SDL2_image", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);  // loads the libraries
        try {
            ResourceUnpacker.unpack(this, resourcesDir());
        } catch (IOException e) {
            Log.e(TAG, "the game's resources could not be unpacked", e);
        }
        try {
            offerDeviceFacts();
            managerOffered = offerAdvertManager();
            NativeSdkLink.offerStore(new PlayBillingStore(this));
        } catch (UnsatisfiedLinkError e) {
            Log.e(TAG, "the game's library does not have the bridge's natives", e);
        }
    }

    /**
     * This install's id (Settings.Secure.ANDROID_ID: one per app signing key, user and device,
     * new after a factory reset), the model and the installed version.
     */
    @SuppressWarnings("deprecation")  // versionCode, for Android before 9
    private void offerDeviceFacts() {
        String deviceId =
            Settings.Secure.getString(getContentResolver(), Settings.Secure.ANDROID_ID);
        String versionName = "";
        long versionCode = 0;
        try {
            PackageInfo info = getPackageManager().getPackageInfo(getPackageName(), 0);
            versionName = info.versionName;
            versionCode = Build.VERSION.SDK_INT >= 28 ? info.getLongVersionCode() : info.versionCode;
        } catch (PackageManager.NameNotFoundException e) {
            Log.e(TAG, "the app's own package is unknown", e);
        }
        NativeSdkLink.device(deviceId == null ? "" : deviceId, Build.MODEL, versionName,
                             (int) versionCode);
    }

    /** The game's command line: its folders, and the native SDK when its manager exists. */
    @Override
    protected String[] getArguments() {
        return new String[] {
            "--data-dir", getFilesDir().getAbsolutePath(),
            "--resources", resourcesDir().getAbsolutePath(),
            "--sdk", managerOffered ? "android" : "none",
        };
    }

    private File resourcesDir() {
        return new File(getFilesDir(), "resources");
    }

    /**
     * Creates the SDK's advert manager here, on the activity's thread and with the app's class
     * loader (the game's thread has neither), and hands it to the game.
     */
    private boolean offerAdvertManager() {
        try {
            String className = managerClassName();
            Object manager = Class.forName(className)
                                 .getConstructor(android.app.Activity.class)
                                 .newInstance(this);
            NativeSdkLink.offer(manager);
            return true;
        } catch (ReflectiveOperationException | IOException | JSONException e) {
            Log.e(TAG, "no native SDK: the game runs without adverts and logins", e);
            return false;
        }
    }

    private String managerClassName() throws IOException, JSONException {
        File settings = new File(resourcesDir(), "Settings/build_settings.json");
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        try (InputStream in = new FileInputStream(settings)) {
            byte[] buffer = new byte[8192];
            for (int n; (n = in.read(buffer)) > 0;) bytes.write(buffer, 0, n);
        }
        String text = new String(bytes.toByteArray(), StandardCharsets.UTF_8);
        return new JSONObject(text).getString(MANAGER_CLASS_SETTING).replace('/', '.');
    }
}
