package android.content;

import android.content.pm.PackageManager;
import android.content.res.AssetManager;
import java.io.File;

public class Context {
    public static final int MODE_PRIVATE = 0;
    public File getFilesDir() { return null; }
    public ContentResolver getContentResolver() { return null; }
    public PackageManager getPackageManager() { return null; }
    public String getPackageName() { return ""; }
    public AssetManager getAssets() { return null; }
    public SharedPreferences getSharedPreferences(String name, int mode) { return null; }
}
