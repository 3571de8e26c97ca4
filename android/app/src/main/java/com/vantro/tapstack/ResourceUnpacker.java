package com.vantro.tapstack;

import android.content.Context;
import android.content.SharedPreferences;
import android.content.pm.PackageInfo;
import android.content.pm.PackageManager;
import android.content.res.AssetManager;
import android.os.Build;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

/**
 * Copies the assets under "resources/" into a folder of the app's files, where the game reads
 * them as plain files. Done once per installed APK: every install or update of the app (even a
 * rebuilt APK with the same version code) has a new update time, and then replaces the folder.
 */
@SuppressWarnings("deprecation")  // versionCode, for Android before 9
final class ResourceUnpacker {
    private static final String ASSETS_ROOT = "resources";
    private static final String PREFERENCES = "tapstack_unpacker";
    private static final String UNPACKED_FROM = "unpackedFrom";

    private ResourceUnpacker() {}

    static void unpack(Context context, File target) throws IOException {
        String installed = installedApk(context);
        SharedPreferences preferences =
            context.getSharedPreferences(PREFERENCES, Context.MODE_PRIVATE);
        if (target.isDirectory() && installed.equals(preferences.getString(UNPACKED_FROM, "")))
            return;
        deleteTree(target);
        copyTree(context.getAssets(), ASSETS_ROOT, target);
        // Written only once the copy is complete: an interrupted copy is made again.
        preferences.edit().putString(UNPACKED_FROM, installed).commit();
    }

    /** The installed APK: its version code and the time it was installed or updated. */
    private static String installedApk(Context context) throws IOException {
        try {
            PackageInfo info =
                context.getPackageManager().getPackageInfo(context.getPackageName(), 0);
            long version = Build.VERSION.SDK_INT >= 28 ? info.getLongVersionCode() : info.versionCode;
            return version + "@" + info.lastUpdateTime;
        } catch (PackageManager.NameNotFoundException e) {
            throw new IOException("the app's own package is unknown", e);
        }
    }

    // An asset path with entries is a folder; one without is a file.
    private static void copyTree(AssetManager assets, String path, File target)
        throws IOException {
        String[] entries = assets.list(path);
        if (entries == null || entries.length == 0) {
            copyFile(assets, path, target);
            return;
        }
        if (!target.isDirectory() && !target.mkdirs())
            throw new IOException("cannot create " + target);
        for (String entry : entries) copyTree(assets, path + "/" + entry, new File(target, entry));
    }

    private static void copyFile(AssetManager assets, String path, File target)
        throws IOException {
        try (InputStream in = assets.open(path); OutputStream out = new FileOutputStream(target)) {
            byte[] buffer = new byte[64 * 1024];
            for (int n; (n = in.read(buffer)) > 0;) out.write(buffer, 0, n);
        }
    }

    private static void deleteTree(File file) {
        File[] children = file.listFiles();
        if (children != null)
            for (File child : children) deleteTree(child);
        file.delete();
    }
}
